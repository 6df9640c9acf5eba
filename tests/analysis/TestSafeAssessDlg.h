/*
 * Declares the QtTest slots for the safety assessment dialog's values, verdicts, rows and units.
 */
#pragma once

#include <QObject>

class TestSafeAssessDlg : public QObject
{
    Q_OBJECT

private slots:
    void opensWithValuesAndNoVerdict();

    void judgesEveryVibrationChannel();

    void channelCountsDecideTheRows_data();

    void channelCountsDecideTheRows();

    void judgesInTheUnitOfTheRead();
};

/*
 * Qt Test slots for the suffix a save dialog's typed name receives.
 */
#pragma once

#include <QObject>

class TestFileChooser : public QObject
{
    Q_OBJECT
private slots:
    void filterSuffix_data();
    void filterSuffix();
    void addedSuffixAsksBeforeReplacing();
};

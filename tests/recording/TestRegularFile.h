/*
 * Test slots for the regular-file checks, sharing one temporary folder across every row.
 */
#pragma once

#include <QObject>
#include <QTemporaryDir>

class TestRegularFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readersRefuseWhatIsNoFile_data();
    void readersRefuseWhatIsNoFile();

private:
    QTemporaryDir dir;
};

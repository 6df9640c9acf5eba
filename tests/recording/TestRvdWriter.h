/*
 * Declares the writer's test slots, which share one temporary folder that initTestCase checks
 * before any other slot runs.
 */
#pragma once

#include <QObject>
#include <QTemporaryDir>
#include <QtTest>

class TestRvdWriter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }
    void wholeImageMatchesTheByteBuilder_data();
    void wholeImageMatchesTheByteBuilder();
    void failedWriteLeavesNoTornRecording();

private:
    QTemporaryDir dir;
};

/*
 * Qt Test class whose private slots QTest runs in declaration order, each _data slot supplying
 * rows to its namesake, while the temporary directory lives as long as the test object.
 */
#pragma once

#include "FileTool.h"
#include <QObject>
#include <QTemporaryDir>

class TestWav : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void headerOfTestInstrument_data();
    void headerOfTestInstrument();
    void channelNamesCountOnInCharacterCodes();
    void refusedFiles_data();
    void refusedFiles();
    void decodesSlotsOfEachBlock();
    void dropsSlotsWithoutChannelAndStopsAtLastBlock();
    void neverWritten();

private:
    int read(const QByteArray &bytes, FileTool &tool);
    QTemporaryDir dir;
};

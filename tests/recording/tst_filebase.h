/*
 * Qt Test class for recording files whose slots share a temporary directory, a sensor table of raw
 * SensorRecord pointers and a dialog factory for the object's lifetime; QTest calls initTestCase
 * before the other slots and cleanupTestCase after them.
 */
#pragma once

#include <QObject>
#include "SensorRecord.h"
#include "SourceDialogFactory.h"
#include <QTemporaryDir>

#include <memory>

class TestFileBase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void roundTripOfWrittenRecording_data();
    void roundTripOfWrittenRecording();
    void setUpFromRvdHeader();
    void setUpFromTwoChannelB2s();
    void b2sSamplesThroughSource();
    void twoChannelB2sSamplesThroughSource();
    void wavSamplesThroughSource();
    void unreadableFileGivesSourceWithoutChannels();
    void truncatedSamplesConvertOnlyWholeFrames();
    void durationText_data();
    void durationText();

private:
    QString path(const QString &name) const;
    QTemporaryDir m_dir;
    QVector<SensorRecord *> m_sensorTable;
    std::unique_ptr<SourceDialogFactory> m_dialogs;
};

/*
 * Declares a Qt Test fixture for recording files: written recordings read back, sources set up
 * from RVD headers and B2S or WAV files, unreadable files, duration text and truncated or
 * zero-sensitivity data. Qt Test runs initTestCase before every other slot and cleanupTestCase
 * after them, around the shared members below.
 */
#pragma once

#include "../common/InstalledSides.h"
#include "SensorRecord.h"
#include "platform/SourceDialogFactory.h"
#include <QObject>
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
    void durationText_data();
    void durationText();

    void truncatedSamplesDecodeWhatLiesInside();
    void sensitivityZeroRefusesTheConversion();

private:
    QString path(const QString &name) const;
    /* Files the tests write live under this directory and are removed with it. */
    QTemporaryDir dir;
    QVector<SensorRecord *> sensorRecords;
    std::unique_ptr<SourceDialogFactory> dialogs;
    std::unique_ptr<InstalledSides> sides;
};

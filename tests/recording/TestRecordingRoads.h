#pragma once

#include <QObject>
#include <QTemporaryDir>

// A recording reads the same on the main file road (the reading thread's
// reader) and on the file source's road (the read-back after a pass): the
// samples per channel and every value, at every sample width our writer
// stores, and files of 32-bit words keep being read as words.
class TestRecordingRoads : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void writtenRecordingReadsAlikeOnBothRoads_data();
    void writtenRecordingReadsAlikeOnBothRoads();
    void wordsFileWithNarrowFormatFieldStaysWords_data();
    void wordsFileWithNarrowFormatFieldStaysWords();
    void narrowRecordingReadsAtItsWidthHoweverItEnds_data();
    void narrowRecordingReadsAtItsWidthHoweverItEnds();
    void interleaveWithoutItsMapEntriesIsRefused();
    void unstoredChannelEntryReadsOnlyAsWords();
    void writerStoresTheMapEntriesOfEveryGroupSlot();

private:
    QString path(const QString &name) const;
    QTemporaryDir dir;
};

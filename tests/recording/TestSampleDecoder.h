/*
 * Declares the decoder test slots: byte-map and interleave decoding at 16, 24 and 32 bits, refusal
 * of mismatched formats and partial frames, and the mainRoad word reading.
 */
#pragma once

#include <QObject>

class TestSampleDecoder : public QObject
{
    Q_OBJECT
private slots:
    void decodes24BitThroughTheByteMap();
    void interleavedGroupsUseLaterMapEntries();
    void decodes16BitAsUnsigned();
    void decodes32BitIgnoringTheMap();
    void refusesMismatchedBits_data();
    void refusesMismatchedBits();
    void convertsOnlyWholeFrames();
    void interleavedLastGroup_data();
    void interleavedLastGroup();
    void mainRoadReadsWordsWhateverTheFormat();
};

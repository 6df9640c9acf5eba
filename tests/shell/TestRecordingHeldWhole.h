#pragma once

#include "RoadWindowFixture.h"

// Everything the window shows of a loaded recording counts the samples its
// read decoded: the status line, the plots' time span, the text export, the
// analysis dialogs and the report's pictures. Recordings saved by each of
// the simulated instruments and written by our writer at 16, 24 and 32 bits
// are opened through the window's file road, as a user opens them.
class TestRecordingHeldWhole : public RoadWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void recordingIsHeldWhole_data();
    void recordingIsHeldWhole();
    void unplacedSamplesAreRefusedInTheLanguageShown();
    void eachChannelKeepsItsRangeThroughTheWindow();
    void runResultReadsAsTheFileListReadsIt_data();
    void runResultReadsAsTheFileListReadsIt();
};

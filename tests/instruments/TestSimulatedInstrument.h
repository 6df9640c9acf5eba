#pragma once

#include <QObject>

// The simulated instruments that stand in for the USB drives: a whole run on
// the data clock of the polls, generic storage, every fault they inject.
class TestSimulatedInstrument : public QObject
{
    Q_OBJECT
private slots:
    void runDeliversTheWholeRecord();
    void readingAheadOfTheReadyBytesIsRefused();
    void pageAndParameterBlocksAreKeptAsBytes();
    void clockAndCountersRoundTrip();
    void bytesReadyFailingMidRun();
    void checkConditionAndShortDataIn();
    void nodeThatCannotBeOpened();
    void productIdsInTheListing();
};

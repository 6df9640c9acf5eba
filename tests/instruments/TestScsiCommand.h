#pragma once

#include <QObject>

// The one sender of vendor commands: command bytes, transfer sizes, copies,
// and refusals that never pass as data.
class TestScsiCommand : public QObject
{
    Q_OBJECT
private slots:
    void commandBlockOfEveryOpcode_data();
    void commandBlockOfEveryOpcode();
    void prepareCarriesItsParameter();
    void dataOutIsFilledToWholeBlocks();
    void dataInCopiesOnlyTheCallersLength();
    void failedCommandLeavesCallerBufferAlone_data();
    void failedCommandLeavesCallerBufferAlone();
    void opcodesOutsideTheSetAreNotSent_data();
    void opcodesOutsideTheSetAreNotSent();
    void byteSwaps();
    void installedTransportCarriesTheCommands();
    void sgioSideFailsOnWhatIsNoSgNode();
    void sgioReplyIsJudged_data();
    void sgioReplyIsJudged();
    void failedCommandKeepsItsReason_data();
    void failedCommandKeepsItsReason();
};

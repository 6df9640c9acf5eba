#pragma once

#include <QObject>

// Vastrel4ch and BlastNewTenvor on simulated instruments: what they build,
// the parameter blocks they send, the pages they read and write, their finders.
class TestFourChannelDrivers : public QObject
{
    Q_OBJECT
private slots:
    void onceBlockAfterConstruction();
    void triggerThresholdsAroundTheZeroOffset();
    void externalTriggerSendsTheLimits();
    void continuousBlock();
    void longerRecordAtFourMegahertz();
    void channelEnableFollowsChannelsOn_data();
    void channelEnableFollowsChannelsOn();
    void bothKindsSendTheSameBlock();
    void workModesAndSelections();
    void channelsRangesAndSettings();
    void defaultsWithoutAPage();
    void takesSensorsAndNameFromThePage();
    void nameOfTheLastPageReadWhenUnplugged();
    void hostileCountsStayBounded_data();
    void hostileCountsStayBounded();
    void constructionWritesNothing();
    void vastrelPageKeepsItsSensitivities();
    void blastPageIsFixed();
    void findersTakeTheirProductOnly();
    void applyingThePageBody();
};

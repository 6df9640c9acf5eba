#pragma once

#include <QObject>

// The configuration page codec against page images built byte by byte here.
class TestConfigPage : public QObject
{
    Q_OBJECT
private slots:
    void fullPageIsTaken();
    void pageTakenOnlyAsFarAsItsMarkersAllow_data();
    void pageTakenOnlyAsFarAsItsMarkersAllow();
    void textsEndAtTheirFieldAndFitTheRecord();
    void shortOrLongImagesStayInBounds();
    void channelRecordsRoundTripAtTheirOffsets();
    void rebuiltPageForWriting();
    void announcedCountsAreBounded_data();
    void announcedCountsAreBounded();
};

#pragma once

#include <QObject>

class TestRoadFormats : public QObject
{
    Q_OBJECT

private slots:
    void textExportOfFourChannels();
    void textExportWithoutSamplesHasHeaderLinesOnly();
    void soundWavOfHundredSamples();
    void soundWavSamples_data();
    void soundWavSamples();
    void eigenValueLayouts_data();
    void eigenValueLayouts();
    void eigenValueTexts();
    void deviceInfoRows();
    void fileListModel();
};

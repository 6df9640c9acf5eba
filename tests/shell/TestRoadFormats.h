#pragma once

#include <QObject>

class TestRoadFormats : public QObject
{
    Q_OBJECT

private slots:
    // Four channels read in mm/s; the menu has since gone back to cm/s.
    void textExportOfFourChannels();

    void textExportWithoutSamplesHasHeaderLinesOnly();

    void soundWavOfHundredSamples();

    void soundWavSamples_data();

    void soundWavSamples();

    void eigenValueLayouts_data();

    void eigenValueLayouts();

    // Formats of the cells and the unit of the loaded samples in the heading.
    void eigenValueTexts();

    void deviceInfoRows();

    void fileListModel();
};

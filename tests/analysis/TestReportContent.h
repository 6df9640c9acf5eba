#pragma once
// What the report says and in which order, checked against hand-worked values.

#include <QObject>

class TestReportContent : public QObject
{
    Q_OBJECT

private slots:
    void splitByPosition_data();
    void splitByPosition();
    void noiseVerdict_data();
    void noiseVerdict();
    void eightChannelDocumentInOrder();
    // A line break in the recording's name stays inside its header line.
    void fileNameStaysOnOneLine();
    // Nor does a direction control in a name turn its line or sentence round.
    void namesAreShownWithTheirDirectionControlsEscaped();
    void halfWaveChoiceChangesHeadingValuesAndBands();
    void sixChannelSoundIsNotJudgedAsVibration();
    void withoutAssessmentTheReportEndsAfterThePictures();
    void emptyChannelListGivesHeaderRowOnly();
    void picturesInOwnFolderAndDocument();
    // The tables' headings in both languages and every velocity unit: no
    // line break inside a "(cm/s)".
    void tableHeadingsKeepTheirUnitsWhole_data();
    void tableHeadingsKeepTheirUnitsWhole();
};

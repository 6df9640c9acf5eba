/*
 * Declares four QObject test classes whose private slots Qt Test runs as test functions. Each slot
 * ending in _data supplies the rows for the slot of the same name without that suffix, and the
 * paired slot runs once per row. One object of each class runs all of its slots, so members keep
 * their values from one slot to the next.
 */
#pragma once
// The test classes of the report chain: settings, channel pictures, report
// content and document, and its outputs (PDF, OpenDocument, converted
// word-processor documents).

#include <QObject>

class ReportSetDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void timeFromStamp_data();
    void timeFromStamp();
    void timePrefilledFromHeader();
    void boxesOfferedByChannelCount_data();
    void boxesOfferedByChannelCount();
    void okStoresTrimmedTextsAndChoices();
    void assessSwitchGreysOutItsChoices();
    void cancelRejects();
};

class ReportPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void curveUnitsAndNames_data();
    void curveUnitsAndNames();
    void silentLevelNeverBoundsTheAxis();
    void onePicturePerChosenChannel();
    void emptyListGivesNoPicture();
    void escapeStopsDrawing();
    void picturesAreJpegFiles();
    void withoutJpegWriterPicturesArePngAndSaidOnce();
    void unwritablePicturesAreSaid();
};

class ReportContentTest : public QObject
{
    Q_OBJECT

private slots:
    void splitByPosition_data();
    void splitByPosition();
    void noiseVerdict_data();
    void noiseVerdict();
    void eightChannelDocumentInOrder();
    void halfWaveChoiceChangesHeadingValuesAndBands();
    void sixChannelSoundIsNotJudgedAsVibration();
    void withoutAssessmentTheReportEndsAfterThePictures();
    void emptyChannelListGivesHeaderRowOnly();
    void picturesInOwnFolderAndDocument();
};

class ReportOutputTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once, before the other slots of this class.
    void initTestCase();
    void pdfKeepsChineseAsText();
    void unwritablePdfIsReported();
    void cancelledFileDialogsWriteNothing();
    void previewOpensAndCloses();
    void odtHoldsPicturesAndText();
    void htmlHandedOverIsUtf8();
    void docThroughConverter();
    void docWithoutWordProcessorSaysError();
    void unwritableTargetIsReportedAndLeavesNoTemporaryFile_data();
    void unwritableTargetIsReportedAndLeavesNoTemporaryFile();
    void libreOfficeConverts_data();
    void libreOfficeConverts();

private:
    // The only member state of the output tests. A value stored here during initTestCase is seen
    // by every later test function of this object.
    QString m_pdftotext;
};

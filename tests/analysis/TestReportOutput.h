#pragma once
// The report put out: PDF, preview, OpenDocument and converted documents.

#include <QObject>
#include <QString>

class TestReportOutput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pdfKeepsChineseAsText();
    // The message names the file and the system's reason.
    void unwritablePdfIsReported();
    // Printed at a printer's resolution, the report is on the same pages
    // as at the screen's, with all its text.
    void printedPagesDoNotDependOnResolution_data();
    void printedPagesDoNotDependOnResolution();
    // A name typed without suffix is written as .pdf.
    void pdfTypedWithoutSuffixGetsPdf();
    // The failure box is an error box, titled and worded in English with
    // the English catalogue on.
    void errorBoxIsAnErrorInEnglish();
    void cancelledFileDialogsWriteNothing();
    void previewOpensAndCloses();
    void odtHoldsPicturesAndText();
    void htmlHandedOverIsUtf8();
    void docThroughConverter();
    void docWithoutWordProcessorSaysWhyAndOffersOdt();
    void conversionRunsOffTheGuiThread();
    void assessmentStartIsKeptOnOnePage();
    void unwritableTargetIsReportedAndLeavesNoTemporaryFile_data();
    void unwritableTargetIsReportedAndLeavesNoTemporaryFile();
    void timedOutConversionEndsTheWholeOffice();
    void libreOfficeConverts_data();
    void libreOfficeConverts();

private:
    QString pdftotext;
};

#pragma once

#include <QObject>

class TestAnalysePrintDlg : public QObject
{
    Q_OBJECT

private slots:
    void showsTheRecord();

    // One page whose heading and captions come out of the PDF as text.
    void exportsAOnePagePdfWithText();

    // The message names the file and the system's reason.
    void unwritablePdfIsReported();
    // A name typed without suffix is written as .pdf.
    void typedNameGetsPdfSuffix();
};

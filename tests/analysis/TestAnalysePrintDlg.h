#pragma once

#include <QObject>

class TestAnalysePrintDlg : public QObject
{
    Q_OBJECT

private slots:
    void showsTheRecord();

    // One page whose heading and captions come out of the PDF as text.
    void exportsAOnePagePdfWithText();

    void unwritablePdfIsReported();
};

#pragma once
// One page of an analysis result: heading, a table of three captions over
// their values and the plot's picture; printed on a chosen printer or
// written as a PDF file. Headings and table stay text in the output.

#include "AnalysePrintInfo.h"

#include <QDialog>

namespace Ui {
class AnalysePrintDlg;
}
class QPagedPaintDevice;
class QPrinter;

class AnalysePrintDlg : public QDialog
{
    Q_OBJECT

public:
    explicit AnalysePrintDlg(AnalysePrintInfo info, QWidget *parent = nullptr);
    ~AnalysePrintDlg() override;

    // Paints the page below the buttons over the whole printable area;
    // false when the printer (or its output file) cannot be opened.
    bool paintPicture(QPagedPaintDevice *printer);
    // Writes the page as a PDF file at path (no suffix added); false when
    // the file cannot be written, with the reason when asked.
    bool writePdf(const QString &path, QString *reason = nullptr);
    // The font the page's table is painted in.
    QFont pageTableFont() const;
    // Prints the page as the print dialog has set the printer up: on a
    // printer, or into a file; says so where it cannot.
    void printAsChosen(QPrinter *printer);

public slots:
    void slotPrint();
    void slotToWord();
    void slotClose();
    void printPreveiw(QPrinter *printer);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fitToScreen();
    void showPdfFailure(const QString &path, const QString &reason);
    int pageTop() const;
    QSize printedPageSize() const;
    void fitColumnsToTexts();
    void paintTable(class QPainter &painter);
    QRect rectInDialog(const QWidget *widget) const;

    Ui::AnalysePrintDlg *ui;
    int formWidth = 0;
};

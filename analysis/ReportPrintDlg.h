#pragma once
// Third step of the report command: the report of the loaded recording in a
// read-only text edit, with buttons for print preview, printing, a PDF file
// and a word-processor document. The channel pictures are written into a
// folder the dialog owns for its life; what cannot be written is said below
// the report.

#include <QDialog>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

#include <memory>

namespace Ui {
class ReportPrintDlg;
}
class QPagedPaintDevice;
class QPrinter;
class QProgressBar;
class WordExportJob;
class QTemporaryFile;
class QTextDocument;
struct ReportSetInfo;
struct TRecordData;

class ReportPrintDlg : public QDialog
{
    Q_OBJECT

public:
    // The three pointers are borrowed and must outlive the dialog.
    ReportPrintDlg(TRecordData *record, ReportSetInfo *settings, QVector<QImage> *images, QWidget *parent = nullptr);
    ~ReportPrintDlg() override;

    QTextDocument *document() const;
    // The picture files the report refers to.
    const QStringList &picturePaths() const { return savedPicturePaths; }
    // Writes the report as a PDF file at path (no suffix added); false when
    // the file cannot be written, with the reason when asked.
    bool writePdf(const QString &path, QString *reason = nullptr);
    // Whether a word-processor document is being written (converted) now.
    bool wordExportRunning() const;

signals:
    // A word-processor export has ended and its outcome has been shown.
    void wordExportFinished(bool written);

public slots:
    void on_BtnPrintPriew_clicked();
    void printPriview(QPrinter *printer);
    // Prints the report on printer with the assessment's start kept whole;
    // false when the printer cannot be painted on.
    bool printReport(QPagedPaintDevice *printer);
    void on_BtnPrint_clicked();
    // Prints the report as the print dialog has set the printer up: on a
    // printer, or into a file; says so where it cannot.
    void printAsChosen(QPrinter *printer);
    void on_BtnWord_clicked();
    void on_BtnCancel_clicked();
    void on_BtnWordWord_clicked();
    // Held while a word-processor document is converted: the conversion
    // works on this dialog's output and reports into it.
    void reject() override;

protected:
    // The form is taller than a netbook's screen: the dialog takes the
    // screen's height and the report scrolls in its text.
    void showEvent(QShowEvent *event) override;

private:
    void savePictures();
    void buildReport();
    void showError(const QString &text);
    void showPdfFailure(const QString &path, const QString &reason);
    void showDone(const QString &path);
    bool writeHtml(QTemporaryFile &file, QString *reason);
    QString wordFilter() const;
    QByteArray odfOfReport(QString *error);
    void setWordExportBusy(bool busy);
    void finishWordExport();

    Ui::ReportPrintDlg *ui;
    TRecordData *shownRecord;
    ReportSetInfo *reportSettings;
    QVector<QImage> *reportImages;
    QTemporaryDir pictureFolder;
    QStringList savedPicturePaths;
    QStringList pictureProblems;
    QProgressBar *busyBar = nullptr;
    // The assessment's heading and first verdict, kept on one page in print.
    int keptFirstBlock = -1;
    int keptLastBlock = -1;
    std::unique_ptr<WordExportJob> wordExport;
};

/*
 * Shows the report built from the record and the settings in a read-only text edit, and offers
 * print preview, printing, PDF export and word-processor export of it. The constructor first
 * writes the pictures into the dialog's temporary folder and then builds the document that refers
 * to those paths. It also keeps the block numbers of the run that ReportPrinter holds on one page,
 * and every way of printing goes through printReport. The word-processor export makes ODF bytes
 * from the report's HTML on this thread and hands them to a WordExportJob. While the job runs, the
 * Word button and closing are held back, and finishWordExport restores them and signals the
 * outcome.
 */
#include "ReportPrintDlg.h"
#include "ui_ReportPrintDlg.h"

#include "PdfFile.h"
#include "ReportContent.h"
#include "ReportDocumentBuilder.h"
#include "ReportPictureFiles.h"
#include "ReportPrinter.h"
#include "ReportSetInfo.h"
#include "ScreenFit.h"
#include "ScreenKeeper.h"
#include "WordEngine.h"
#include "WordExportJob.h"
#include "platform/BrantelPlatform.h"
#include "platform/DocumentConverter.h"
#include "platform/FileChooser.h"

#include <TRecordData.h>
#include <WholeFile.h>

#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QTemporaryFile>

#include <memory>

ReportPrintDlg::ReportPrintDlg(TRecordData *record, ReportSetInfo *settings, QVector<QImage> *images, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ReportPrintDlg)
    , shownRecord(record)
    , reportSettings(settings)
    , reportImages(images)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    ui->textEdit->setReadOnly(true);
    // The pictures must exist before buildReport, which takes savedPicturePaths as the files the
    // document refers to.
    savePictures();
    buildReport();
    // The label starts with the picture problems; showDone and setWordExportBusy later rebuild it
    // from the same list.
    ui->label->setText(pictureProblems.join(QLatin1Char('\n')));
    // A conversion takes seconds: the bar shows that it runs.
    busyBar = new QProgressBar(this);
    // A range of 0 to 0 makes the bar run without a value, showing work going on rather than
    // progress.
    busyBar->setRange(0, 0);
    busyBar->setTextVisible(false);
    busyBar->hide();
    ui->verticalLayout->addWidget(busyBar);
}

ReportPrintDlg::~ReportPrintDlg()
{
    delete ui;
}

void ReportPrintDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ScreenFit::fit(this);
}

QTextDocument *ReportPrintDlg::document() const
{
    return ui->textEdit->document();
}

void ReportPrintDlg::savePictures()
{
    // With no image vector or an empty one, the folder stays unused and no problem is said.
    if (!reportImages || reportImages->isEmpty())
        return;
    // The QTemporaryDir member is made with the dialog; if it could not be made, no picture is
    // written and its error goes into the label.
    if (!pictureFolder.isValid()) {
        pictureProblems << tr("无法创建图片文件夹：") + pictureFolder.errorString();
        return;
    }
    const SavedPictures saved = ReportPictureFiles::save(*reportImages, pictureFolder.path());
    savedPicturePaths = saved.paths;
    pictureProblems << saved.problems;
}

void ReportPrintDlg::buildReport()
{
    // Without a record or settings the document stays empty and both kept block numbers stay -1,
    // so nothing is kept together in print.
    if (!shownRecord || !reportSettings)
        return;
    const QString family = ui->textEdit->currentCharFormat().font().family();
    ReportDocumentBuilder builder(ui->textEdit->document(), family);
    builder.build(makeReportContent(*shownRecord, *reportSettings), savedPicturePaths);
    // These block numbers index this document, which ReportPrinter clones as it is before
    // measuring.
    keptFirstBlock = builder.keptFirstBlock();
    keptLastBlock = builder.keptLastBlock();
    // The reader starts at the title.
    ui->textEdit->moveCursor(QTextCursor::Start);
}

void ReportPrintDlg::showError(const QString &text)
{
    QMessageBox::critical(nullptr, tr("错误"), text, QMessageBox::Ok, QMessageBox::Ok);
}

void ReportPrintDlg::showPdfFailure(const QString &path, const QString &reason)
{
    showError(tr("无法写入PDF文件：") + path + QLatin1Char('\n') + reason);
}

void ReportPrintDlg::showDone(const QString &path)
{
    // Below the report, where the user looks after an export; the picture
    // problems stay in view above it.
    QStringList lines = pictureProblems;
    lines << tr("已导出到 %1").arg(path);
    ui->label->setText(lines.join(QLatin1Char('\n')));
    ui->label->setToolTip(path);
}

void ReportPrintDlg::on_BtnPrintPriew_clicked()
{
    // Screen resolution for the preview; printing on paper uses HighResolution.
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintPreviewDialog preview(&printer, nullptr);
    ScreenKeeper::keep(&preview);
    // The preview asks for painting whenever it needs its pages again, and each request prints the
    // whole report.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &ReportPrintDlg::printPriview);
    preview.exec();
}

void ReportPrintDlg::printPriview(QPrinter *printer)
{
    printReport(printer);
}

bool ReportPrintDlg::printReport(QPagedPaintDevice *printer)
{
    return ReportPrinter::print(*ui->textEdit->document(), keptFirstBlock, keptLastBlock, printer);
}

void ReportPrintDlg::on_BtnPrint_clicked()
{
    // ReportPrinter takes its 2 cm margins from the device's logical dpi: at 600 dpi that is
    // int((2 / 2.54) * 600) = 472 pixels, so the margin stays 2 cm at any resolution.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, nullptr);
    ScreenKeeper::keep(&dialog);
    // A cancelled print dialog prints nothing.
    if (dialog.exec() != QDialog::Accepted)
        return;
    printAsChosen(&printer);
}

void ReportPrintDlg::printAsChosen(QPrinter *printer)
{
    // Printed into a file, the report is a PDF file like To PDF's: whole
    // or not at all.
    if (!printer->outputFileName().isEmpty()) {
        QString reason;
        // The lambda lets PdfFile hand its own printer to printReport, which keeps the same blocks
        // together as on paper.
        if (!PdfFile::print(printer, [this](QPrinter *filePrinter) { return printReport(filePrinter); }, &reason))
            showPdfFailure(printer->outputFileName(), reason);
        return;
    }
    printReport(printer);
    // An error in printing is read from the printer's state once painting is done, and it is said
    // with the printer's name.
    if (printer->printerState() == QPrinter::Error)
        showError(tr("无法打印：") + printer->printerName());
}

bool ReportPrintDlg::writePdf(const QString &path, QString *reason)
{
    return PdfFile::write(
        path, logicalDpiX(), [this](QPdfWriter *writer) { return printReport(writer); }, reason);
}

void ReportPrintDlg::on_BtnWord_clicked()
{
    // The chooser offers only *.pdf; an empty path writes nothing.
    const QString path = BrantelPlatform::fileChooser().saveFileName(tr("导出PDF文件"), QStringLiteral("*.pdf"));
    if (path.isEmpty())
        return;
    QString reason;
    if (!writePdf(path, &reason))
        showPdfFailure(path, reason);
    else
        showDone(path);
}

void ReportPrintDlg::on_BtnCancel_clicked()
{
    // Cancel ends the dialog as accepted and so does not pass through reject; setWordExportBusy
    // disables this button while an export runs.
    accept();
}

void ReportPrintDlg::reject()
{
    // Escape and the window's close button come here; they are ignored while the job runs, because
    // its finished signal is connected to this dialog.
    if (!wordExportRunning())
        QDialog::reject();
}

bool ReportPrintDlg::wordExportRunning() const
{
    // A finished job stays in wordExport until the next export replaces it, so the job itself is
    // asked whether it still runs.
    return wordExport && wordExport->isRunning();
}

bool ReportPrintDlg::writeHtml(QTemporaryFile &file, QString *reason)
{
    // Opening creates the temporary file and fixes its name; it is closed again so that
    // WholeFile::save can put the HTML in its place.
    if (!file.open()) {
        *reason = file.errorString();
        return false;
    }
    file.close();
    // UTF-8, and the file says so, whatever the system's own encoding. Put
    // in place of the empty temporary file whole, so that a full temporary
    // folder is said with its reason.
    const QByteArray html = ui->textEdit->document()->toHtml(QByteArrayLiteral("utf-8")).toUtf8();
    TranslatableText why;
    if (WholeFile::save(file.fileName(), html, &why))
        return true;
    *reason = why.text();
    return false;
}

QString ReportPrintDlg::wordFilter() const
{
    // Without a converter only .odt can be written: it comes first, so that
    // the dialog's default choice works.
    if (BrantelPlatform::documentConverter().isAvailable())
        return QStringLiteral("*.doc;;*.docx;;*.odt");
    return QStringLiteral("*.odt;;*.doc;;*.docx");
}

QByteArray ReportPrintDlg::odfOfReport(QString *error)
{
    // The temporary HTML file is removed when this function returns, after the engine has made the
    // ODF bytes from it.
    QTemporaryFile html;
    QString reason;
    if (!writeHtml(html, &reason)) {
        *error = tr("无法写入临时文件：") + reason;
        return QByteArray();
    }
    WordEngine engine(static_cast<DocumentConverter *>(nullptr));
    const QByteArray odf = engine.open(html.fileName(), false) ? engine.odfDocument() : QByteArray();
    // An empty result counts as failure whether open failed or no bytes came back; the generic
    // message is used when the engine has no error text.
    if (odf.isEmpty())
        *error = engine.errorString().isEmpty() ? tr("无法生成文档") : engine.errorString();
    return odf;
}

void ReportPrintDlg::on_BtnWordWord_clicked()
{
    // A second click while the job runs does nothing, and the button is disabled then as well.
    if (wordExportRunning())
        return;
    const QString path = BrantelPlatform::fileChooser().saveFileName(tr("导出Word"), wordFilter());
    if (path.isEmpty())
        return;
    // The document is made here, where the report lives; only the writing
    // and the slow conversion run on the job's thread.
    QString error;
    const QByteArray odf = odfOfReport(&error);
    if (odf.isEmpty()) {
        showError(tr("无法写入文档：") + path + QLatin1Char('\n') + error);
        // Listeners hear of this failure too, with false, just as after a failed job.
        emit wordExportFinished(false);
        return;
    }
    // Replacing the pointer destroys the previous, finished job; the check above keeps a running
    // job from being replaced.
    wordExport = std::make_unique<WordExportJob>();
    connect(wordExport.get(), &WordExportJob::finished, this, &ReportPrintDlg::finishWordExport);
    wordExport->start(odf, path);
    setWordExportBusy(true);
}

void ReportPrintDlg::setWordExportBusy(bool busy)
{
    // The report stays readable, printable and exportable as PDF meanwhile;
    // another Word export and closing wait for this one.
    ui->BtnWordWord->setEnabled(!busy);
    ui->BtnCancel->setEnabled(!busy);
    busyBar->setVisible(busy);
    if (busy) {
        ui->label->setText(tr("正在导出Word文档，请稍候：%1").arg(wordExport->fileName()));
        setCursor(Qt::BusyCursor);
    } else {
        // Back to the picture problems alone; showDone may add the export line right after this.
        ui->label->setText(pictureProblems.join(QLatin1Char('\n')));
        unsetCursor();
    }
}

void ReportPrintDlg::finishWordExport()
{
    // The outcome and the path are read from the job before the widgets are restored; the job
    // object lives on until the next export.
    const WordEngine::Outcome outcome = wordExport->outcome();
    const QString path = wordExport->fileName();
    setWordExportBusy(false);
    // Only Failure::None counts as written; any other failure is shown with the path and
    // outcome.text.
    const bool written = outcome.failure == WordEngine::Failure::None;
    if (written)
        showDone(path);
    else
        showError(tr("无法写入文档：") + path + QLatin1Char('\n') + outcome.text);
    // Emitted once the outcome has been shown, after a failure's modal message box has closed.
    emit wordExportFinished(written);
}

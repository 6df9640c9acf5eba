#include "ReportPrintDlg.h"
#include "ui_ReportPrintDlg.h"

#include "ReportContent.h"
#include "ReportDocumentBuilder.h"
#include "ReportPictureFiles.h"
#include "ReportSetInfo.h"
#include "WordEngine.h"

#include <TRecordData.h>

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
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
    savePictures();
    buildReport();
    ui->label->setText(pictureProblems.join(QLatin1Char('\n')));
}

ReportPrintDlg::~ReportPrintDlg()
{
    delete ui;
}

QTextDocument *ReportPrintDlg::document() const
{
    return ui->textEdit->document();
}

void ReportPrintDlg::savePictures()
{
    if (!reportImages || reportImages->isEmpty())
        return;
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
    if (!shownRecord || !reportSettings)
        return;
    const QString family = ui->textEdit->currentCharFormat().font().family();
    ReportDocumentBuilder builder(ui->textEdit->document(), family);
    builder.build(makeReportContent(*shownRecord, *reportSettings), savedPicturePaths);
    // The reader starts at the title.
    ui->textEdit->moveCursor(QTextCursor::Start);
}

void ReportPrintDlg::showError(const QString &text)
{
    QMessageBox::information(nullptr, tr("错误"), text, QMessageBox::Ok, QMessageBox::Ok);
}

void ReportPrintDlg::on_BtnPrintPriew_clicked()
{
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintPreviewDialog preview(&printer, nullptr);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &ReportPrintDlg::printPriview);
    preview.exec();
}

void ReportPrintDlg::printPriview(QPrinter *printer)
{
    ui->textEdit->print(printer);
}

void ReportPrintDlg::on_BtnPrint_clicked()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return;
    ui->textEdit->print(&printer);
    if (printer.printerState() == QPrinter::Error)
        showError(tr("无法打印：") + printer.printerName());
}

bool ReportPrintDlg::writePdf(const QString &path)
{
    // Written aside and put in place when complete, so a failure leaves
    // nothing behind and can be told.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        QPdfWriter writer(&file);
        writer.setResolution(logicalDpiX());
        ui->textEdit->document()->print(&writer);
    }
    if (file.pos() == 0) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void ReportPrintDlg::on_BtnWord_clicked()
{
    const QString path = QFileDialog::getSaveFileName(nullptr, tr("导出PDF文件"), QString(), QStringLiteral("*.pdf"));
    if (path.isEmpty())
        return;
    if (!writePdf(path))
        showError(tr("无法写入PDF文件：") + path);
}

void ReportPrintDlg::on_BtnCancel_clicked()
{
    accept();
}

bool ReportPrintDlg::writeHtml(QTemporaryFile &file)
{
    // UTF-8, and the file says so, whatever the system's own encoding.
    const QByteArray html = ui->textEdit->document()->toHtml(QByteArrayLiteral("utf-8")).toUtf8();
    const bool written = file.open() && file.write(html) == html.size() && file.flush();
    file.close();
    return written;
}

void ReportPrintDlg::on_BtnWordWord_clicked()
{
    QString filter;
    QString path = QFileDialog::getSaveFileName(
        nullptr, tr("导出Word"), QString(), QStringLiteral("*.doc;;*.docx;;*.odt"), &filter);
    if (path.isEmpty())
        return;
    // A name typed without suffix gets the one of the chosen type.
    if (QFileInfo(path).suffix().isEmpty() && filter.startsWith(QLatin1String("*.")))
        path += filter.mid(1);
    QTemporaryFile html;
    if (!writeHtml(html)) {
        showError(tr("无法写入临时文件：") + html.errorString());
        return;
    }
    // A conversion by LibreOffice takes a while.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::unique_ptr<WordEngine> engine
        = documentConverter ? std::make_unique<WordEngine>(documentConverter) : std::make_unique<WordEngine>();
    const bool opened = engine->open(html.fileName(), false);
    const bool saved = opened && engine->saveAs(path);
    engine->close();
    QApplication::restoreOverrideCursor();
    if (!opened || engine->failure() == WordEngine::Failure::NoWordProcessor)
        showError(tr("error!"));
    else if (!saved)
        showError(tr("无法写入文档：") + path + QLatin1Char('\n') + engine->errorString());
}

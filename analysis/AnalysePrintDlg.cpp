#include "AnalysePrintDlg.h"
#include "ui_AnalysePrintDlg.h"

#include "PdfFile.h"
#include "ScreenFit.h"
#include "ScreenKeeper.h"
#include "platform/BrantelPlatform.h"
#include "platform/FileChooser.h"

#include <QHeaderView>
#include <QLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidgetItem>

namespace {

// Page texts are drawn as text so that they stay searchable in a PDF; the
// CJK family comes first so that the Chinese captions have glyphs.
QFont pageFont(const QFont &base, int pixelSize)
{
    QFont font(base);
    font.setFamilies({ QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"), base.family() });
    font.setPixelSize(pixelSize);
    return font;
}

constexpr int kTitlePixels = 22;
constexpr int kTablePixels = 13;
// Room beside a cell's text, so that a caption does not touch its neighbour.
constexpr int kCellPadding = 12;

} // namespace

AnalysePrintDlg::AnalysePrintDlg(AnalysePrintInfo info, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::AnalysePrintDlg)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    // The page is as tall as the form makes it, whatever the screen: on a
    // short screen it scrolls, and the printed page is the same on every
    // screen.
    formWidth = width();
    ui->page->setMinimumHeight(height() - pageTop());
    ui->lineEdit->setText(info.title);
    const QString cells[2][3]
        = { { info.caption1, info.caption2, info.caption3 }, { info.value1, info.value2, info.value3 } };
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column)
            ui->tableWidget->setItem(row, column, new QTableWidgetItem(cells[row][column]));
    }
    fitColumnsToTexts();
    info.picture = info.picture.scaled(ui->label->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    ui->label->setPixmap(info.picture);
    connect(ui->BtnPrint, &QPushButton::clicked, this, &AnalysePrintDlg::slotPrint);
    connect(ui->BtnWord, &QPushButton::clicked, this, &AnalysePrintDlg::slotToWord);
    connect(ui->BtnCancel, &QPushButton::clicked, this, &AnalysePrintDlg::slotClose);
}

AnalysePrintDlg::~AnalysePrintDlg()
{
    delete ui;
}

void AnalysePrintDlg::slotPrint()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, nullptr);
    ScreenKeeper::keep(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    printAsChosen(&printer);
}

void AnalysePrintDlg::printAsChosen(QPrinter *printer)
{
    // Printed into a file, the page is a PDF file like Export PDF's: whole
    // or not at all.
    if (!printer->outputFileName().isEmpty()) {
        QString reason;
        if (!PdfFile::print(printer, [this](QPrinter *filePrinter) { return paintPicture(filePrinter); }, &reason))
            showPdfFailure(printer->outputFileName(), reason);
        return;
    }
    if (!paintPicture(printer))
        QMessageBox::critical(
            nullptr, tr("错误"), tr("无法打开打印机：") + printer->printerName(), QMessageBox::Yes, QMessageBox::Yes);
}

void AnalysePrintDlg::slotToWord()
{
    const QString path = BrantelPlatform::fileChooser().saveFileName(tr("导出PDF文件"), QStringLiteral("*.pdf"));
    if (path.isEmpty())
        return;
    QString reason;
    if (!writePdf(path, &reason))
        showPdfFailure(path, reason);
    else
        QMessageBox::information(nullptr, tr("提示"), tr("已导出到 %1").arg(path), QMessageBox::Ok, QMessageBox::Ok);
}

void AnalysePrintDlg::showPdfFailure(const QString &path, const QString &reason)
{
    QMessageBox::critical(nullptr, tr("错误"), tr("无法写入PDF文件：") + path + QLatin1Char('\n') + reason,
        QMessageBox::Yes, QMessageBox::Yes);
}

void AnalysePrintDlg::slotClose()
{
    close();
}

void AnalysePrintDlg::printPreveiw(QPrinter *) { }

bool AnalysePrintDlg::writePdf(const QString &path, QString *reason)
{
    return PdfFile::write(
        path, logicalDpiX(), [this](QPdfWriter *writer) { return paintPicture(writer); }, reason);
}

bool AnalysePrintDlg::paintPicture(QPagedPaintDevice *printer)
{
    // The page is what the dialog shows below its button row, stretched over
    // the printable area; the geometry must be laid out even when hidden.
    if (layout())
        layout()->activate();
    ui->page->resize(printedPageSize());
    ui->page->layout()->activate();
    QPainter painter;
    if (!printer || !painter.begin(printer))
        return false;
    const QRect page(0, ui->BtnPrint->height() + 11, ui->page->width() - 1, pageTop() + ui->page->height() - 1);
    painter.setWindow(page);
    painter.fillRect(page, Qt::white);

    painter.setPen(Qt::black);
    painter.setFont(pageFont(font(), kTitlePixels));
    painter.drawText(rectInDialog(ui->lineEdit), Qt::AlignCenter, ui->lineEdit->text());
    paintTable(painter);
    const QPixmap picture = ui->label->pixmap(Qt::ReturnByValue);
    if (!picture.isNull())
        painter.drawPixmap(rectInDialog(ui->label), picture);
    return painter.end();
}

QFont AnalysePrintDlg::pageTableFont() const
{
    return pageFont(font(), kTablePixels);
}

void AnalysePrintDlg::fitColumnsToTexts()
{
    // The form's columns are 190 pixels wide, too narrow for the longer
    // English captions ("Maximum A weighted sound level"): a column grows to
    // its widest text, as the screen shows it and as the page paints it.
    // Where the row then outgrows the table, the columns share its width by
    // their texts, below the form's width where a column needs less.
    QTableWidget *table = ui->tableWidget;
    table->ensurePolished();
    if (layout())
        layout()->activate();
    const QFontMetrics shown(table->font());
    const QFontMetrics painted(pageTableFont());
    const int columns = table->columnCount();
    QVector<int> needed(columns, 0);
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < table->rowCount(); ++row) {
            const QTableWidgetItem *item = table->item(row, column);
            if (item)
                needed[column] = qMax(needed[column],
                    qMax(shown.horizontalAdvance(item->text()), painted.horizontalAdvance(item->text()))
                        + kCellPadding);
        }
    }
    const int formWidth = table->horizontalHeader()->defaultSectionSize();
    int wideRow = 0;
    int neededRow = 0;
    for (int column = 0; column < columns; ++column) {
        wideRow += qMax(formWidth, needed[column]);
        neededRow += needed[column];
    }
    // The table's width from the laid-out form, at least the form's three
    // columns (a window system may lay the form out only when it is shown).
    const int room = qMax(table->contentsRect().width(), formWidth * columns);
    if (wideRow <= room) {
        for (int column = 0; column < columns; ++column)
            table->setColumnWidth(column, qMax(formWidth, needed[column]));
        return;
    }
    table->horizontalHeader()->setMinimumSectionSize(0);
    const int share = columns > 0 ? qMax(0, room - neededRow) / columns : 0;
    for (int column = 0; column < columns; ++column)
        table->setColumnWidth(column, needed[column] + share);
}

void AnalysePrintDlg::paintTable(QPainter &painter)
{
    painter.setFont(pageTableFont());
    const QRect table = rectInDialog(ui->tableWidget);
    int y = table.top();
    for (int row = 0; row < ui->tableWidget->rowCount(); ++row) {
        const int height = ui->tableWidget->rowHeight(row);
        int x = table.left();
        for (int column = 0; column < ui->tableWidget->columnCount(); ++column) {
            const int width = ui->tableWidget->columnWidth(column);
            const QTableWidgetItem *item = ui->tableWidget->item(row, column);
            if (item)
                painter.drawText(QRect(x, y, width, height), Qt::AlignCenter, item->text());
            x += width;
        }
        y += height;
    }
}

// Where the widget lies in the dialog as it stands unscrolled: the page
// below the button row, whether or not the screen made it scroll.
QRect AnalysePrintDlg::rectInDialog(const QWidget *widget) const
{
    return QRect(widget->mapTo(ui->page, QPoint(0, 0)) + QPoint(0, pageTop()), widget->size());
}

int AnalysePrintDlg::pageTop() const
{
    return ui->titleFrame->minimumHeight();
}

// The page as the scroll area shows it: the form's width, the dialog's height
// below the buttons or, on a short screen, the form's.
QSize AnalysePrintDlg::printedPageSize() const
{
    return QSize(formWidth, qMax(ui->page->minimumHeight(), height() - pageTop()));
}

void AnalysePrintDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    fitToScreen();
}

// Taller than a small screen, the dialog takes the screen's height and its
// page scrolls; it widens by the scroll bar, so the page keeps its width.
void AnalysePrintDlg::fitToScreen()
{
    if (height() <= ScreenFit::room(this).height())
        return;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ui->scrollArea->verticalScrollBar());
    const int width = ui->page->minimumSizeHint().width() + bar + 2 * ui->scrollArea->frameWidth();
    setMinimumWidth(qMax(minimumWidth(), width));
    setMaximumWidth(qMax(maximumWidth(), width));
    ScreenFit::fit(this);
}

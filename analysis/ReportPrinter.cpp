#include "ReportPrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <cmath>
#include <memory>

namespace {

// Where a line of a laid-out block begins, in the document's coordinates.
qreal lineTop(QAbstractTextDocumentLayout *layout, const QTextBlock &block, int line)
{
    const qreal blockTop = layout->blockBoundingRect(block).top();
    const QTextLayout *lines = block.layout();
    if (!lines || lines->lineCount() == 0)
        return blockTop;
    return blockTop + lines->lineAt(qBound(0, line, lines->lineCount() - 1)).y();
}

int marginOn(QPaintDevice *device)
{
    return int((2 / 2.54) * device->logicalDpiY());
}

// A copy of the document laid out in pages of the device's area inside the
// margins. The margins stay out of the layout: it takes a frame's margins
// in the screen's pixels and scales them to the device, so margins in the
// device's pixels grew with its resolution and left a printer at 1200 dpi
// no room for any text.
std::unique_ptr<QTextDocument> pagedCopy(const QTextDocument &document, QPagedPaintDevice *device)
{
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->documentLayout()->setPaintDevice(device);
    QTextFrameFormat frame = copy->rootFrame()->frameFormat();
    frame.setMargin(0);
    copy->rootFrame()->setFrameFormat(frame);
    const int margin = marginOn(device);
    copy->setPageSize(QSizeF(device->width() - 2 * margin, device->height() - 2 * margin));
    return copy;
}

void startPageAt(QTextDocument *document, int blockNumber)
{
    QTextCursor cursor(document->findBlockByNumber(blockNumber));
    QTextBlockFormat format = cursor.blockFormat();
    format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
    cursor.setBlockFormat(format);
}

void paintPage(QPainter &painter, QTextDocument &paged, int page, QPaintDevice *device)
{
    const QSizeF size = paged.pageSize();
    const QRectF view(0, page * size.height(), size.width(), size.height());
    const int margin = marginOn(device);
    painter.save();
    painter.translate(margin, margin - view.top());
    painter.setClipRect(view);
    QAbstractTextDocumentLayout::PaintContext context;
    // The pages touch: the last line of a page ends where the first of the
    // next begins, and the layout draws a line that touches the clip. Kept
    // a pixel inside, each line is drawn on its own page only (a line cut
    // off by the painter's clip still leaves its text in a PDF).
    context.clip = view.adjusted(0, 1, 0, -1);
    context.palette.setColor(QPalette::Text, Qt::black);
    paged.documentLayout()->draw(&painter, context);
    painter.restore();

    const QFont font = paged.defaultFont();
    const QFontMetricsF metrics(font, device);
    const QString number = QString::number(page + 1);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(device->width() - margin - metrics.horizontalAdvance(number),
                         device->height() - margin + metrics.ascent() + 5 * device->logicalDpiY() / 72.0),
        number);
}

} // namespace

bool ReportPrinter::fallsOnTwoPages(const QTextDocument &pagedDocument, int first, int last)
{
    const qreal pageHeight = pagedDocument.pageSize().height();
    if (first < 0 || last < first || !(pageHeight > 0))
        return false;
    const QTextBlock firstBlock = pagedDocument.findBlockByNumber(first);
    const QTextBlock lastBlock = pagedDocument.findBlockByNumber(last);
    if (!firstBlock.isValid() || !lastBlock.isValid())
        return false;
    QAbstractTextDocumentLayout *layout = pagedDocument.documentLayout();
    const int lastLine = lastBlock.layout() ? lastBlock.layout()->lineCount() - 1 : 0;
    const int firstPage = int(std::floor(lineTop(layout, firstBlock, 0) / pageHeight));
    const int lastPage = int(std::floor(lineTop(layout, lastBlock, lastLine) / pageHeight));
    return firstPage != lastPage;
}

bool ReportPrinter::print(const QTextDocument &document, int keepFirst, int keepLast, QPagedPaintDevice *device)
{
    if (!device)
        return false;
    QPainter painter(device);
    if (!painter.isActive())
        return false;
    std::unique_ptr<QTextDocument> paged = pagedCopy(document, device);
    if (fallsOnTwoPages(*paged, keepFirst, keepLast))
        startPageAt(paged.get(), keepFirst);

    // A page range chosen in the print dialog is honoured.
    int from = 1;
    int to = paged->pageCount();
    if (auto *printer = dynamic_cast<QPrinter *>(device)) {
        if (printer->fromPage() > 0)
            from = qMax(from, printer->fromPage());
        if (printer->toPage() > 0)
            to = qMin(to, printer->toPage());
    }
    for (int page = from; page <= to; ++page) {
        if (page > from && !device->newPage())
            return false;
        paintPage(painter, *paged, page - 1, device);
    }
    return true;
}

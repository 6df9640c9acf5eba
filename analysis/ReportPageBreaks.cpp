#include "ReportPageBreaks.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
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

} // namespace

bool KeptTogether::fallsOnTwoPages(
    const QTextDocument &document, int firstBlock, int lastBlock, QPagedPaintDevice *device)
{
    if (!device || firstBlock < 0 || lastBlock < firstBlock || device->height() <= 0)
        return false;
    // The copy is laid out as QTextDocument::print lays out a document that
    // has no pages of its own: on the device, with margins of 2 cm, pages
    // of the device's size.
    std::unique_ptr<QTextDocument> copy(document.clone());
    QAbstractTextDocumentLayout *layout = copy->documentLayout();
    layout->setPaintDevice(device);
    QTextFrameFormat frame = copy->rootFrame()->frameFormat();
    frame.setMargin(int((2 / 2.54) * device->logicalDpiY()));
    copy->rootFrame()->setFrameFormat(frame);
    copy->setPageSize(QSizeF(device->width(), device->height()));

    const QTextBlock first = copy->findBlockByNumber(firstBlock);
    const QTextBlock last = copy->findBlockByNumber(lastBlock);
    if (!first.isValid() || !last.isValid())
        return false;
    const qreal pageHeight = copy->pageSize().height();
    const int lastLine = last.layout() ? last.layout()->lineCount() - 1 : 0;
    const int firstPage = int(std::floor(lineTop(layout, first, 0) / pageHeight));
    const int lastPage = int(std::floor(lineTop(layout, last, lastLine) / pageHeight));
    return firstPage != lastPage;
}

KeptTogether::KeptTogether(QTextDocument *document, int firstBlock, int lastBlock, QPagedPaintDevice *device)
    : keptDocument(document)
    , keptBlock(firstBlock)
{
    // QTextDocument::print gives a device without margins 2 mm on each side
    // before it lays the document out; given here first, the layout
    // measured below is the one printed.
    if (device && device->pageLayout().margins(QPageLayout::Millimeter).isNull())
        device->setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
    if (!document || !fallsOnTwoPages(*document, firstBlock, lastBlock, device))
        return;
    QTextCursor cursor(document->findBlockByNumber(firstBlock));
    savedFormat = cursor.blockFormat();
    QTextBlockFormat format = savedFormat;
    format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
    cursor.setBlockFormat(format);
    moved = true;
}

KeptTogether::~KeptTogether()
{
    if (!moved)
        return;
    QTextCursor cursor(keptDocument->findBlockByNumber(keptBlock));
    cursor.setBlockFormat(savedFormat);
}

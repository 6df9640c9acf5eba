#pragma once
// Keeps a run of blocks of a report on one page when it is printed.
// QTextDocument lays a document out line by line and knows no "keep with
// next", so the assessment's heading and first sentence could end one page
// while its verdicts begin the next. While a KeptTogether lives, the first
// block of the run starts a new page when the run would otherwise fall on
// two pages of the given device; the document is as before afterwards.

#include <QTextBlockFormat>

class QPagedPaintDevice;
class QTextDocument;

class KeptTogether
{
public:
    // firstBlock, lastBlock: block numbers; a negative one keeps nothing.
    KeptTogether(QTextDocument *document, int firstBlock, int lastBlock, QPagedPaintDevice *device);
    ~KeptTogether();
    KeptTogether(const KeptTogether &) = delete;
    KeptTogether &operator=(const KeptTogether &) = delete;

    bool movedToNextPage() const { return moved; }

    // Whether the blocks' lines would fall on more than one page when
    // QTextDocument::print lays the document out on device.
    static bool fallsOnTwoPages(
        const QTextDocument &document, int firstBlock, int lastBlock, QPagedPaintDevice *device);

private:
    QTextDocument *keptDocument;
    int keptBlock;
    QTextBlockFormat savedFormat;
    bool moved = false;
};

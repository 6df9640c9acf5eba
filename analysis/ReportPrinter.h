#pragma once
// Prints the report document page by page on a printer, a preview or a PDF
// writer, as QTextDocument::print does (margins of 2 cm, the page number at
// the bottom right), with one thing more: a run of blocks that must stay on
// one page, the assessment's heading, its sentence and its first verdict,
// starts a new page when it would otherwise be split. QTextDocument knows
// no "keep with next", and its own print lays out a copy that cannot be
// seen beforehand; here the copy measured is the copy printed.

class QPagedPaintDevice;
class QTextDocument;

namespace ReportPrinter {

// keepFirst, keepLast: block numbers of the run; negative keeps nothing.
// False when the device cannot be painted on.
bool print(const QTextDocument &document, int keepFirst, int keepLast, QPagedPaintDevice *device);

// Whether the lines of blocks first to last of a paged document fall on
// more than one page.
bool fallsOnTwoPages(const QTextDocument &pagedDocument, int first, int last);

} // namespace ReportPrinter

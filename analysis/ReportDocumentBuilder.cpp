#include "ReportDocumentBuilder.h"

#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextTable>

namespace {
constexpr int kTitlePoints = 20;
constexpr int kTextPoints = 10;
constexpr double kTableWidth = 500.0;
constexpr int kColumns = 4;
const QString kBreak = QStringLiteral("\r\n");

// Room in a cell beside its text: the cell's borders and spacing here, and
// the wider paddings of word processors.
constexpr double kCellRoom = 16.0;
// A word processor may draw the headings in a wider font than measured here.
constexpr double kOtherFontSlack = 1.1;
// What the table's borders and cell spacing take from its width.
constexpr double kTableFrame = 20.0;

// The width of the widest piece of a heading that must stand on one line.
// A line may break only where the text allows (QTextBoundaryFinder's line
// breaks), so a piece runs from one such place to the next. A unit that
// itself allows a break, as "cm/s" after its slash, is kept whole only when
// everything before it fits on the line too: a line is filled as far as it
// goes.
double unbrokenWidth(const QString &heading, const QFontMetricsF &metrics)
{
    const int open = heading.indexOf(QLatin1Char('('));
    const int close = heading.indexOf(QLatin1Char(')'), open);
    QVector<int> breaks;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, heading);
    for (int at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        breaks << at;
    if (open >= 0 && close > open) {
        for (int at : breaks)
            if (at > open && at <= close)
                return metrics.horizontalAdvance(heading.left(close + 1));
    }
    double widest = 0.0;
    int start = 0;
    for (int at : breaks) {
        widest = qMax(widest, metrics.horizontalAdvance(heading.mid(start, at - start)));
        start = at;
    }
    return widest;
}

// Column widths that keep every heading's unit whole by layout alone, so
// that the documents carry the headings' text unchanged: each column holds
// its heading on one line where the table's width allows, and at least the
// heading's unbroken part, so a line may break before the unit's word but
// never inside the unit.
QVector<QTextLength> columnWidths(const QStringList &headings, const QFont &font)
{
    const QFontMetricsF metrics(font);
    const double room = kTableWidth - kTableFrame;
    QVector<double> whole;
    QVector<double> kept;
    double wholeSum = 0.0;
    double keptSum = 0.0;
    for (int column = 0; column < kColumns; ++column) {
        const QString heading = headings.value(column);
        kept << unbrokenWidth(heading, metrics) * kOtherFontSlack + kCellRoom;
        whole << qMax(kept.last(), metrics.horizontalAdvance(heading) * kOtherFontSlack + kCellRoom);
        wholeSum += whole.last();
        keptSum += kept.last();
    }
    // Where the whole headings do not fit, what is left beyond the unbroken
    // parts goes to the columns by what more their headings need.
    const bool fitsWhole = wholeSum <= room;
    const double stretch = wholeSum - keptSum;
    QVector<QTextLength> widths;
    for (int column = 0; column < kColumns; ++column) {
        double width = whole[column] + (room - wholeSum) / kColumns;
        if (!fitsWhole)
            width = kept[column]
                + (stretch > 0.0 ? qMax(0.0, room - keptSum) * (whole[column] - kept[column]) / stretch : 0.0);
        widths << QTextLength(QTextLength::FixedLength, width);
    }
    return widths;
}

QVector<QStringList> vibrationCells(const ReportContent &content)
{
    QVector<QStringList> rows;
    for (const ReportVibrationRow &row : content.vibration)
        rows << QStringList { row.name, ReportContent::peakText(row.peak), ReportContent::timeText(row.peakTimeMs),
            ReportContent::frequencyText(row.frequency) };
    return rows;
}

QVector<QStringList> soundCells(const ReportContent &content)
{
    QVector<QStringList> rows;
    for (const ReportSoundRow &row : content.sound)
        rows << QStringList { row.name, ReportContent::pressureText(row.peakPa), QStringLiteral(" "),
            ReportContent::levelText(row) };
    return rows;
}
} // namespace

ReportDocumentBuilder::ReportDocumentBuilder(QTextDocument *document, const QString &fontFamily)
    : cursor(document)
{
    QFont font(fontFamily);
    // Chinese glyphs come from a CJK family when the default one has none,
    // so that the text stays text in a PDF.
    font.setFamilies({ fontFamily, QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC") });
    charFormat.setFont(font);
    tableFormat.setWidth(QTextLength(QTextLength::FixedLength, kTableWidth));
    tableFormat.setAlignment(Qt::AlignHCenter);
}

void ReportDocumentBuilder::newParagraph(Qt::Alignment alignment, int pointSize)
{
    charFormat.setFontPointSize(pointSize);
    blockFormat.setAlignment(alignment);
    cursor.insertBlock(blockFormat, charFormat);
}

QTextTable *ReportDocumentBuilder::insertTable(const QStringList &headings, const QVector<QStringList> &rows)
{
    tableFormat.setColumnWidthConstraints(columnWidths(headings, charFormat.font()));
    QTextTable *table = cursor.insertTable(rows.size() + 1, kColumns, tableFormat);
    for (int column = 0; column < kColumns; ++column)
        table->cellAt(0, column).firstCursorPosition().insertText(headings.value(column), charFormat);
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < kColumns; ++column)
            table->cellAt(row + 1, column).firstCursorPosition().insertText(rows[row].value(column), charFormat);
    }
    return table;
}

void ReportDocumentBuilder::build(const ReportContent &content, const QStringList &picturePaths)
{
    newParagraph(Qt::AlignHCenter, kTitlePoints);
    cursor.insertText(content.title, charFormat);

    newParagraph(Qt::AlignLeft, kTextPoints);
    for (const QString &line : content.headerLines)
        cursor.insertText(line + kBreak, charFormat);

    newParagraph(Qt::AlignHCenter, kTextPoints);
    QTextTable *lastTable = insertTable(content.vibrationHeadings, vibrationCells(content));
    if (!content.sound.isEmpty()) {
        cursor.setPosition(lastTable->lastPosition() + 1);
        newParagraph(Qt::AlignHCenter, kTextPoints);
        lastTable = insertTable(content.soundHeadings, soundCells(content));
    }
    cursor.setPosition(lastTable->lastPosition() + 1);

    newParagraph(Qt::AlignHCenter, kTextPoints);
    insertPictures(picturePaths);
    if (content.assess)
        insertAssessment(content);
}

void ReportDocumentBuilder::insertPictures(const QStringList &paths)
{
    for (const QString &path : paths) {
        imageFormat.setName(path);
        cursor.insertImage(imageFormat);
        cursor.insertText(kBreak, charFormat);
    }
}

void ReportDocumentBuilder::insertAssessment(const ReportContent &content)
{
    newParagraph(Qt::AlignLeft, kTextPoints);
    keepFirst = cursor.block().blockNumber();
    cursor.insertText(content.assessHeading + kBreak, charFormat);
    cursor.insertText(content.structureLine, charFormat);
    // The heading and its sentence lead into the first verdict (or noise
    // line): they must not end a page without it.
    const QStringList lines = content.verdicts + content.noiseLines;
    for (const QString &line : lines) {
        cursor.insertText(kBreak + line, charFormat);
        if (keepLast < 0)
            keepLast = cursor.block().blockNumber();
    }
    if (keepLast < 0)
        keepLast = cursor.block().blockNumber();
}

#include "ReportDocumentBuilder.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>

namespace {
constexpr int kTitlePoints = 20;
constexpr int kTextPoints = 10;
constexpr double kTableWidth = 500.0;
constexpr int kColumns = 4;
const QString kBreak = QStringLiteral("\r\n");

// A heading's unit such as "(cm/s)" may go to the next line as a whole but
// must not be broken after its slash: a word joiner, which shows nothing,
// forbids the break there.
QString unitsKeptWhole(QString heading)
{
    const QChar wordJoiner(0x2060);
    for (int i = heading.size() - 2; i > 0; --i) {
        if (heading.at(i) == QLatin1Char('/') && heading.at(i - 1).isLetter() && heading.at(i + 1).isLetter())
            heading.insert(i + 1, wordJoiner);
    }
    return heading;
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
    QTextTable *table = cursor.insertTable(rows.size() + 1, kColumns, tableFormat);
    for (int column = 0; column < kColumns; ++column)
        table->cellAt(0, column).firstCursorPosition().insertText(unitsKeptWhole(headings.value(column)), charFormat);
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

#include "ReportDocumentBuilder.h"

#include <QTextDocument>
#include <QTextTable>

namespace {
constexpr int kTitlePoints = 20;
constexpr int kTextPoints = 10;
constexpr double kTableWidth = 500.0;
constexpr int kColumns = 4;
const QString kBreak = QStringLiteral("\r\n");

QVector<QStringList> vibrationCells(const ReportContent &content)
{
    QVector<QStringList> rows;
    for (const ReportVibrationRow &row : content.vibration)
        rows << QStringList{ row.name, ReportContent::peakText(row.peak), ReportContent::timeText(row.peakTimeMs),
                             ReportContent::frequencyText(row.frequency) };
    return rows;
}

QVector<QStringList> soundCells(const ReportContent &content)
{
    QVector<QStringList> rows;
    for (const ReportSoundRow &row : content.sound)
        rows << QStringList{ row.name, ReportContent::pressureText(row.peakPa), QStringLiteral(" "),
                             ReportContent::levelText(row) };
    return rows;
}
} // namespace

ReportDocumentBuilder::ReportDocumentBuilder(QTextDocument *document, const QString &fontFamily)
    : m_cursor(document)
{
    QFont font(fontFamily);
    // Chinese glyphs come from a CJK family when the default one has none,
    // so that the text stays text in a PDF.
    font.setFamilies({ fontFamily, QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC") });
    m_charFormat.setFont(font);
    m_tableFormat.setWidth(QTextLength(QTextLength::FixedLength, kTableWidth));
    m_tableFormat.setAlignment(Qt::AlignHCenter);
}

void ReportDocumentBuilder::newParagraph(Qt::Alignment alignment, int pointSize)
{
    m_charFormat.setFontPointSize(pointSize);
    m_blockFormat.setAlignment(alignment);
    m_cursor.insertBlock(m_blockFormat, m_charFormat);
}

QTextTable *ReportDocumentBuilder::insertTable(const QStringList &headings, const QVector<QStringList> &rows)
{
    QTextTable *table = m_cursor.insertTable(rows.size() + 1, kColumns, m_tableFormat);
    for (int column = 0; column < kColumns; ++column)
        table->cellAt(0, column).firstCursorPosition().insertText(headings.value(column), m_charFormat);
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < kColumns; ++column)
            table->cellAt(row + 1, column).firstCursorPosition().insertText(rows[row].value(column), m_charFormat);
    }
    return table;
}

void ReportDocumentBuilder::build(const ReportContent &content, const QStringList &picturePaths)
{
    newParagraph(Qt::AlignHCenter, kTitlePoints);
    m_cursor.insertText(content.title, m_charFormat);

    newParagraph(Qt::AlignLeft, kTextPoints);
    for (const QString &line : content.headerLines)
        m_cursor.insertText(line + kBreak, m_charFormat);

    newParagraph(Qt::AlignHCenter, kTextPoints);
    QTextTable *lastTable = insertTable(content.vibrationHeadings, vibrationCells(content));
    if (!content.sound.isEmpty()) {
        m_cursor.setPosition(lastTable->lastPosition() + 1);
        newParagraph(Qt::AlignHCenter, kTextPoints);
        lastTable = insertTable(content.soundHeadings, soundCells(content));
    }
    m_cursor.setPosition(lastTable->lastPosition() + 1);

    newParagraph(Qt::AlignHCenter, kTextPoints);
    insertPictures(picturePaths);
    if (content.assess)
        insertAssessment(content);
}

void ReportDocumentBuilder::insertPictures(const QStringList &paths)
{
    for (const QString &path : paths) {
        m_imageFormat.setName(path);
        m_cursor.insertImage(m_imageFormat);
        m_cursor.insertText(kBreak, m_charFormat);
    }
}

void ReportDocumentBuilder::insertAssessment(const ReportContent &content)
{
    newParagraph(Qt::AlignLeft, kTextPoints);
    m_cursor.insertText(content.assessHeading + kBreak, m_charFormat);
    m_cursor.insertText(content.structureLine, m_charFormat);
    for (const QString &verdict : content.verdicts)
        m_cursor.insertText(kBreak + verdict, m_charFormat);
    for (const QString &line : content.noiseLines)
        m_cursor.insertText(kBreak + line, m_charFormat);
}

#pragma once
// Writes a report into a rich-text document, paragraph by paragraph: the
// title, the header lines, the vibration and sound tables, the pictures and
// the assessment. Four formats are kept and changed as the text goes on,
// so the look is the same wherever the document is put out.

#include "ReportContent.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextImageFormat>
#include <QTextTableFormat>

class QTextDocument;
class QTextTable;

class ReportDocumentBuilder
{
public:
    // fontFamily: the family of the document's default font.
    ReportDocumentBuilder(QTextDocument *document, const QString &fontFamily);

    // The pictures are referred to by their file paths.
    void build(const ReportContent &content, const QStringList &picturePaths);

    // The blocks of the assessment's heading and of its first verdict, which
    // belong on one page; -1 and -1 when the report has no assessment.
    int keptFirstBlock() const { return keepFirst; }
    int keptLastBlock() const { return keepLast; }

private:
    void newParagraph(Qt::Alignment alignment, int pointSize);
    QTextTable *insertTable(const QStringList &headings, const QVector<QStringList> &rows);
    void insertPictures(const QStringList &paths);
    void insertAssessment(const ReportContent &content);

    QTextCursor cursor;
    QTextCharFormat charFormat;
    QTextBlockFormat blockFormat;
    QTextTableFormat tableFormat;
    QTextImageFormat imageFormat;
    int keepFirst = -1;
    int keepLast = -1;
};

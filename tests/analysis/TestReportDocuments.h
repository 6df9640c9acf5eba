#pragma once
// The text and the styles of the report's word-processor documents, read
// from their XML: the tables' headings as the report writes them, units kept
// whole by the columns' widths, and every size and font for East Asian text
// as for Western text.

#include <QObject>

class TestReportDocuments : public QObject
{
    Q_OBJECT

private slots:
    // Both languages and every velocity unit: the headings of the .odt are
    // the report's words character for character, with no hidden character
    // anywhere in the text.
    void odtHeadingsAreTheReportsWords_data();
    void odtHeadingsAreTheReportsWords();
    // Every text style sized or named for Western text is sized and named
    // for East Asian and complex text alike; the title is 20pt in each.
    void odtStylesSizeEveryScript_data();
    void odtStylesSizeEveryScript();
    // A package cut short or not a zip at all is refused, never read past
    // its end; a whole one reads back member for member.
    void brokenPackageIsRefused();
    // The lines that begin with blanks keep the report's blanks, no more
    // and no fewer, in the .odt and through LibreOffice in the .docx.
    void documentsCarryTheReportsBlanks_data();
    void documentsCarryTheReportsBlanks();
    // Through LibreOffice: the .docx carries the same headings and a 20pt
    // title, and the .odt laid out as a word processor does breaks no unit.
    void wordProcessorKeepsHeadingsAndTitle_data();
    void wordProcessorKeepsHeadingsAndTitle();
};

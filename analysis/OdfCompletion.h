#pragma once
// Completes an XML part of the OpenDocument text Qt's writer makes, where a
// word processor would read it otherwise than the document shows:
// - A word processor sizes and names the font of each script apart: Western
//   text by fo:font-size and fo:font-family, East Asian text by the
//   "-asian" and complex text by the "-complex" properties. Qt sets only the
//   Western ones, so a Chinese title of 20 points came out at body size.
// - A paragraph drops the blanks at its edges and folds those where two
//   pieces of text meet; only <text:s/> is a blank that stays. Qt spells
//   out runs of blanks only, so a cell of one blank lost it. The line
//   breaks and indentation Qt's writer puts inside a paragraph are no text
//   and stay out.

#include <QByteArray>
#include <QString>

class OdfCompletion
{
public:
    // Every text style with a Western size gets the same size for East Asian
    // and complex text where it has none; one with a Western font family
    // gets eastAsianFamily (the Western family when empty) for East Asian
    // text and the Western family for complex text. Every blank at the edge
    // of a piece of a paragraph's text is written as <text:s/>; the writer's
    // indentation inside a paragraph is left out. Empty when xml does not
    // parse.
    static QByteArray completed(const QByteArray &xml, const QString &eastAsianFamily);
};

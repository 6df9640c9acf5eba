#pragma once
// A word processor sizes and names the font of each script apart: Western
// text by fo:font-size and fo:font-family, East Asian text by
// style:font-size-asian and style:font-family-asian, complex text by the
// "-complex" ones. Qt's OpenDocument writer sets only the Western ones, so
// a Chinese title of 20 points comes out at the body size. This completes
// every text style of an OpenDocument XML part.

#include <QByteArray>
#include <QString>

class OdfScriptStyles
{
public:
    // Every text style with a Western size gets the same size for East Asian
    // and complex text, where it has none; one with a Western font family
    // gets eastAsianFamily (the Western family when empty) for East Asian
    // text and the Western family for complex text. Empty when xml does not
    // parse.
    static QByteArray complete(const QByteArray &xml, const QString &eastAsianFamily);
};

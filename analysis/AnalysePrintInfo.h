#pragma once
// What an analysis dialog hands to the print dialog: a heading, three caption
// and value pairs and the picture of its plot. Copied by value.

#include <QPixmap>
#include <QString>

struct AnalysePrintInfo
{
    QString title;
    QString caption1;
    QString value1;
    QString caption2;
    QString value2;
    QString caption3;
    QString value3;
    QPixmap picture;
};

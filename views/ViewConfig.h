#pragma once

#include <QColor>
#include <QString>

// How one channel is presented in one view: its curve colour, its channel
// name and a display text shown in place of the name when not empty.
class ViewConfig
{
public:
    ViewConfig(const QColor &colour, const QString &name);
    virtual ~ViewConfig();

    // The text the tables show: the display text, or the name without one.
    QString displayText() const;

    QColor colour;
    QString name;
    QString text;
};

#pragma once

#include "LineBreakDelegate.h"

// Draws a cell text such as "MaxSoundLevel(dBA)" on two lines, the unit in
// brackets on the second.
class UnitBreakDelegate : public LineBreakDelegate
{
    Q_OBJECT

public:
    using LineBreakDelegate::LineBreakDelegate;

protected:
    QString brokenText(const QString &text, int column) const override;
};

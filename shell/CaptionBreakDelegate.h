#pragma once

#include "LineBreakDelegate.h"

// Draws the captions of a table's first column ("Firmware Version") one word
// to a line.
class CaptionBreakDelegate : public LineBreakDelegate
{
    Q_OBJECT

public:
    using LineBreakDelegate::LineBreakDelegate;

protected:
    QString brokenText(const QString &text, int column) const override;
};

#pragma once

#include <QStyledItemDelegate>

// Draws a cell text such as "MaxSoundLevel(dBA)" on two lines, the unit in
// brackets on the second, when a narrow panel cannot give the text its whole
// width on one line. The cell's text itself stays as the model gives it.
class UnitBreakDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setBreakAtUnit(bool on) { breakAtUnit = on; }
    bool breaksAtUnit() const { return breakAtUnit; }

    // The text as drawn: a line break before the unit's opening bracket.
    static QString brokenAtUnit(const QString &text);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    bool breakAtUnit = false;
};

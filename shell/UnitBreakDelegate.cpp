#include "UnitBreakDelegate.h"

QString UnitBreakDelegate::brokenAtUnit(const QString &text)
{
    const int bracket = text.lastIndexOf(QLatin1Char('('));
    if (bracket <= 0)
        return text;
    // The item view draws a line separator as a line break, in the size
    // hint as much as in the painting.
    return text.left(bracket) + QChar(QChar::LineSeparator) + text.mid(bracket);
}

void UnitBreakDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (breakAtUnit)
        option->text = brokenAtUnit(option->text);
}

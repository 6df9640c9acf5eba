/*
 * Replaces the text in each cell's style option, so both size hints and painting use the broken
 * lines.
 */
#include "LineBreakDelegate.h"

QString LineBreakDelegate::drawnText(const QString &text, int column) const
{
    return breaking ? brokenText(text, column) : text;
}

void LineBreakDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // The base has just filled option->text from the model; only this copy changes.
    option->text = drawnText(option->text, index.column());
}

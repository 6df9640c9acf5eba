#pragma once

#include <QStyledItemDelegate>

// Draws cell texts on more lines when a narrow panel cannot give them their
// whole width on one line; each kind of table says where its texts break.
// The cell's text itself stays as the model gives it.
class LineBreakDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setBreaking(bool on) { breaking = on; }
    bool isBreaking() const { return breaking; }
    // The text of a cell of the column as it is drawn now.
    QString drawnText(const QString &text, int column) const;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
    // The text with line separators where it breaks; the item view draws a
    // line separator as a line break, in the size hint as in the painting.
    virtual QString brokenText(const QString &text, int column) const = 0;

private:
    bool breaking = false;
};

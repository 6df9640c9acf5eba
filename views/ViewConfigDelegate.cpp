/*
 * Draws and edits the colour columns of the view-configuration table and passes every other cell
 * to the styled delegate. A colour cell is painted as a filled bar from swatchRect. Its editor is
 * a colour dialog that starts with the cell's colour and writes back only an accepted choice.
 */
#include "ViewConfigDelegate.h"

#include "ViewConfigModel.h"

#include <QColorDialog>
#include <QPainter>

ViewConfigDelegate::ViewConfigDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

bool ViewConfigDelegate::isColourColumn(const QModelIndex &index)
{
    return index.column() == ViewConfigModel::WaveColourColumn
        || index.column() == ViewConfigModel::SpectrumColourColumn;
}

QRect ViewConfigDelegate::swatchRect(const QRect &cell)
{
    // A bar 10 pixels in from the sides, 6 (even height) or 7 pixels high
    // around the cell's middle.
    const int half = cell.height() / 2;
    // Example: a cell 20 high gives half 10, so a bar from y+7 that is 6 high; a cell 21 high
    // gives the same top and a bar 7 high.
    return QRect(cell.x() + 10, cell.y() + half - 3, cell.width() - 20, cell.height() - 2 * half + 6);
}

void ViewConfigDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!isColourColumn(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QVariant value = index.data(Qt::DisplayRole);
    // Cells without a colour stay blank.
    if (!value.canConvert<QColor>())
        return;
    painter->fillRect(swatchRect(option.rect), value.value<QColor>());
}

QWidget *ViewConfigDelegate::createEditor(
    QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!isColourColumn(index))
        return QStyledItemDelegate::createEditor(parent, option, index);
    // A dialog as editor: the table commits it when the dialog hides.
    QColorDialog *dialog = new QColorDialog(parent);
    // The dialog gets the parent the view passes, like any editor, and takes the cell's rectangle
    // in updateEditorGeometry.
    return dialog;
}

void ViewConfigDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    QColorDialog *dialog = qobject_cast<QColorDialog *>(editor);
    // Any other editor came from the base class and goes back to it.
    if (!dialog) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    // Data that is not a colour gives an invalid QColor here.
    dialog->setCurrentColor(index.data(Qt::DisplayRole).value<QColor>());
}

void ViewConfigDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    QColorDialog *dialog = qobject_cast<QColorDialog *>(editor);
    if (!dialog) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // Only a confirmed choice (OK) makes the selected colour equal the current one.
    if (dialog->selectedColor() == dialog->currentColor())
        model->setData(index, dialog->currentColor(), Qt::EditRole);
}

void ViewConfigDelegate::updateEditorGeometry(
    QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!isColourColumn(index)) {
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
        return;
    }
    editor->setGeometry(option.rect);
}

#pragma once

#include <QStyledItemDelegate>

// Colour cells of the view-configuration table: drawn as a swatch, edited
// with a colour dialog. The name column behaves as a plain text cell.
class ViewConfigDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ViewConfigDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(
        QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The swatch drawn into a colour cell of that rectangle.
    static QRect swatchRect(const QRect &cell);

private:
    static bool isColourColumn(const QModelIndex &index);
};

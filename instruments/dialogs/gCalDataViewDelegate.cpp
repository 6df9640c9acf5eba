/*
 * Gives each calibration cell a line edit with a double validator in scientific notation, so
 * values like 1.5e-3 can be typed. The text is moved between the cell's edit role and the editor
 * as a string, and the model converts it. The editor covers the cell's rectangle.
 */
#include "dialogs/gCalDataViewDelegate.h"

#include <QDoubleValidator>
#include <QLineEdit>

gCalDataViewDelegate::gCalDataViewDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

// A null device is ignored, and the previously stored device is kept.
void gCalDataViewDelegate::setDevice(TDeviceAbstract *device)
{
    if (device)
        calibratedDevice = device;
}

QWidget *gCalDataViewDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *edit = new QLineEdit(parent);
    // The validator is a child of the edit, so it is destroyed with the editor.
    auto *validator = new QDoubleValidator(edit);
    validator->setNotation(QDoubleValidator::ScientificNotation);
    edit->setValidator(validator);
    return edit;
}

void gCalDataViewDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        edit->setText(index.data(Qt::EditRole).toString());
}

void gCalDataViewDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        model->setData(index, edit->text(), Qt::EditRole);
}

void gCalDataViewDelegate::updateEditorGeometry(
    QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

/*
 * Declares the calibration table's item delegate, which edits a cell in a numeric line edit.
 * Besides the editor overrides it stores a device pointer.
 */
#pragma once

#include <QStyledItemDelegate>

class TDeviceAbstract;

// Edits a calibration value in a line edit that takes only numbers.
class gCalDataViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit gCalDataViewDelegate(QObject *parent = nullptr);

    // Stores the device, but ignores a null one.
    void setDevice(TDeviceAbstract *device);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(
        QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    TDeviceAbstract *calibratedDevice = nullptr;
};

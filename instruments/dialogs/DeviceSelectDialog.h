#pragma once

#include <QDialog>
#include <QVector>

class QListWidgetItem;
class TDeviceAbstract;

namespace Ui {
class DeviceSelectDialog;
}

// Lists the devices a search found; a double click chooses one (green), and
// "Refresh Device List" asks the owner to search again.
class DeviceSelectDialog : public QDialog
{
    Q_OBJECT
public:
    explicit DeviceSelectDialog(QWidget *parent = nullptr);
    ~DeviceSelectDialog() override;

    // Both vectors belong to the caller and must outlive what the dialog shows.
    void setDeviceList(QVector<TDeviceAbstract *> *devices, QVector<TDeviceAbstract *> *selectedDevices);
    void refreshDeviceList();
    void setMessage(const QString &text);

    static QColor chosenColour();
    Ui::DeviceSelectDialog *form() const { return ui; }

signals:
    void btnClicked(DeviceSelectDialog *dialog);

public slots:
    void deviceSearch();
    void itemDoubleClicked(QListWidgetItem *item);

private:
    Ui::DeviceSelectDialog *ui;
    QVector<TDeviceAbstract *> *devices = nullptr;
    QVector<TDeviceAbstract *> *selectedDevices = nullptr;
};

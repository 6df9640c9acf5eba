#pragma once

#include <QDialog>

class QTabWidget;

namespace Ui {
class DeviceSensorConfigDialog;
}

// The "Work Config" dialog: a tab widget that its owner fills with the
// device's channel page and the sensor page, above an "OK" button.
class DeviceSensorConfigDialog : public QDialog
{
    Q_OBJECT
public:
    explicit DeviceSensorConfigDialog(QWidget *parent = nullptr);
    ~DeviceSensorConfigDialog() override;

    QTabWidget *tabWidget() const;
    Ui::DeviceSensorConfigDialog *form() const { return ui; }

private slots:
    void on_ok_clicked();

private:
    Ui::DeviceSensorConfigDialog *ui;
};

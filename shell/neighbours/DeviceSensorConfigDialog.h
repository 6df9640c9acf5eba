#pragma once

#include <QDialog>

class QTabWidget;

// Stand-in for the work-configuration dialog: a tab widget that the main
// window fills with the device and sensor pages.
class DeviceSensorConfigDialog : public QDialog
{
    Q_OBJECT

public:
    explicit DeviceSensorConfigDialog(QWidget *parent = nullptr);

    QTabWidget *tabWidget() const { return m_tabs; }

private:
    QTabWidget *m_tabs;
};

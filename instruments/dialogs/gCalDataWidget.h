#pragma once

#include <QVector>
#include <QWidget>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class TDeviceAbstract;
class gCalDataViewDelegate;
class gCalDataViewModel;
class gCalDataViewTable;

// The "Data Cal" page of one device: "Read Cal" and "Write Cal" above the
// table of the calibration pairs of its ranges. The buttons have no action.
class gCalDataWidget : public QWidget
{
    Q_OBJECT
public:
    explicit gCalDataWidget(TDeviceAbstract *device, QWidget *parent = nullptr);
    ~gCalDataWidget() override;

    // Stores the device and shows its pairs.
    void setDevice(TDeviceAbstract *device);

    gCalDataViewTable *table() const { return calTable; }
    gCalDataViewModel *model() const { return calModel; }

private:
    QPushButton *readCal = nullptr;
    QPushButton *writeCal = nullptr;
    QVector<QHBoxLayout *> *rows = nullptr;
    QVBoxLayout *columnLayout = nullptr;
    gCalDataViewDelegate *delegate = nullptr;
    gCalDataViewModel *calModel = nullptr;
    gCalDataViewTable *calTable = nullptr;
    TDeviceAbstract *calibratedDevice = nullptr;
};

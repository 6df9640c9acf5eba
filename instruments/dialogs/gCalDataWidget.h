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

    gCalDataViewTable *table() const { return m_table; }
    gCalDataViewModel *model() const { return m_model; }

private:
    QPushButton *m_readCal = nullptr;
    QPushButton *m_writeCal = nullptr;
    QVector<QHBoxLayout *> *m_rows = nullptr;
    QVBoxLayout *m_layout = nullptr;
    gCalDataViewDelegate *m_delegate = nullptr;
    gCalDataViewModel *m_model = nullptr;
    gCalDataViewTable *m_table = nullptr;
    TDeviceAbstract *m_device = nullptr;
};

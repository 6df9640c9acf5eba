#pragma once

#include <QFrame>

class DeviceInfoModel;
struct TRecordData;

namespace Ui {
class DeviceInfoWidget;
}

// The instrument-information tab of the left panel: a read-only table of
// what the last successful read says about its instrument.
class DeviceInfoWidget : public QFrame
{
    Q_OBJECT

public:
    explicit DeviceInfoWidget(QWidget *parent = nullptr);
    ~DeviceInfoWidget() override;

    void setRecord(TRecordData *record);
    DeviceInfoModel *model() const { return infoModel; }
    Ui::DeviceInfoWidget *form() const { return ui; }

private:
    Ui::DeviceInfoWidget *ui;
    DeviceInfoModel *infoModel = nullptr;
};

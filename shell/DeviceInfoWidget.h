#pragma once

#include <QFrame>

class CaptionBreakDelegate;
class DeviceInfoModel;
class PanelTableFit;
struct TRecordData;

namespace Ui {
class DeviceInfoWidget;
}

// The instrument-information tab of the left panel: a read-only table of
// what the last successful read says about its instrument. Its columns share
// the panel's fixed width; captions too long for it go on two lines.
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
    CaptionBreakDelegate *captionBreaks = nullptr;
    PanelTableFit *columnFit = nullptr;
};

#pragma once

#include "DeviceInfoRows.h"
#include "RecordRowsModel.h"

// Read-only table of what the loaded recording says about its instrument, taken as it is when set.
class DeviceInfoModel : public RecordRowsModelOf<DeviceInfoRows>
{
    Q_OBJECT

public:
    explicit DeviceInfoModel(QObject *parent = nullptr);
};

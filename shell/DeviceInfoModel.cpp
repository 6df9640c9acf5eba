/*
 * Constructs the instrument table; its rows come from DeviceInfoRows.
 */
#include "DeviceInfoModel.h"

DeviceInfoModel::DeviceInfoModel(QObject *parent)
    : RecordRowsModelOf(parent)
{
}

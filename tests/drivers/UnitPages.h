#pragma once

#include "page/ConfigPage.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cstring>

// Configuration pages of the four-channel units, written byte by byte as a
// unit holds them, for the tests of multi-unit sources and their finder.
namespace UnitPages {

struct Head
{
    const char *model = "VT16A";
    int unitChannels = 4;
    int setChannels = 16;
    int units = 4;
    int index = 0;
};

inline void putWord(QByteArray *page, int offset, int value)
{
    qToLittleEndian<quint16>(quint16(value), page->data() + offset);
}

// A page with a valid head and no body.
inline QByteArray headOnly(const Head &head)
{
    QByteArray page(ConfigPage::kBytes, '\0');
    putWord(&page, 0, 0x55AA);
    std::strncpy(page.data() + 2, head.model, 8);
    std::memcpy(page.data() + 11, "F2.1", 4);
    std::memcpy(page.data() + 20, "H3.0", 4);
    putWord(&page, 29, head.unitChannels);
    putWord(&page, 31, head.setChannels);
    putWord(&page, 33, head.units);
    putWord(&page, 35, head.index);
    return page;
}

// A page with a body: channel k of the unit has the sensor "U<index>-<k>"
// in "mm/s", sensitivity (index * 4 + k + 1) / 8 and range factors 1 + k / 100
// and 2 + k / 100; the bytes outside the fields the sources use are filled
// with a pattern, so that a write that touches them shows.
inline QByteArray withBody(const Head &head)
{
    QByteArray page = headOnly(head);
    for (int i = 854; i < ConfigPage::kBytes; ++i)
        page[i] = char(i * 7);
    putWord(&page, ConfigPage::kBodyOffset, 0x55AA);
    ConfigPage codec(page);
    for (int k = 0; k < ConfigPage::kChannels; ++k) {
        TDevicePageChannel record;
        std::snprintf(record.name, sizeof record.name, "CH%d", k + 1);
        std::strcpy(record.firstRangeText, "10V");
        record.firstRangeMaximum = 10.0;
        record.firstRangeMinimum = -10.0;
        record.firstRangeK = 1.0 + k / 100.0;
        std::strcpy(record.secondRangeText, "1V");
        record.secondRangeMaximum = 1.0;
        record.secondRangeMinimum = -1.0;
        record.secondRangeK = 2.0 + k / 100.0;
        std::snprintf(record.sensorName, sizeof record.sensorName, "U%d-%d", head.index, k);
        record.sensitivity = (head.index * 4 + k + 1) / 8.0;
        std::strcpy(record.sensorUnit, "mm/s");
        codec.setChannel(k, record);
    }
    return codec.bytes();
}

} // namespace UnitPages

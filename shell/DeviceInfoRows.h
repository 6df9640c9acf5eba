#pragma once

#include <QString>
#include <QVector>

struct TRecordData;

// The instrument information of the last successful read, copied out of the
// record: device name, firmware and hardware version, sample rate, then one
// row per channel with its name, its sensor and the sensor's sensitivity.
class DeviceInfoRows
{
public:
    static const int fixedRows = 4;

    void take(const TRecordData &record);
    bool isEmpty() const { return !present; }
    int rowCount() const { return present ? fixedRows + channels.size() : 0; }
    // The cell's text; a null string where the table has no cell.
    QString cellText(int row, int column) const;

private:
    struct Channel
    {
        QString name;
        QString sensor;
        QString sensitivity;
    };

    bool present = false;
    QString device;
    QString firmware;
    QString hardware;
    QString rate;
    QVector<Channel> channels;
};

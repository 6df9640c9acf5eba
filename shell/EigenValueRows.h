#pragma once

#include <QString>
#include <QVector>

struct TRecordData;

// The rows of the characteristic-value panel, copied out of the record when
// a read has been taken over, so that the panel shows the values of the last
// successful read whatever happens to the record afterwards. Vibration rows
// come first; the sound channels (every fourth) follow below a sub-header
// row, and with fewer than four channels an empty row ends the table.
class EigenValueRows
{
public:
    enum Kind { Vibration, SoundHeader, Sound, Empty };
    struct Row
    {
        Kind kind = Empty;
        int channel = -1;
        QString name;
        double values[3] = { 0.0, 0.0, 0.0 };
        bool levelKnown = true; // the A-weighted level was evaluated
    };

    void take(const TRecordData &record);
    bool isEmpty() const { return !present; }
    int rowCount() const { return rows.size(); }
    const Row &row(int i) const { return rows.at(i); }
    // The unit the vibration values are in (that of their read).
    QString velocityUnit() const { return unit; }

    // Texts as the panel shows them (translated in the context "EigenValueModel").
    QString headerText(int column) const;
    QString rowHeaderText(int row) const;
    QString cellText(int row, int column) const;

private:
    bool present = false;
    QString unit;
    QVector<Row> rows;
};

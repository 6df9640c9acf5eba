#pragma once

#include <QObject>

// Every road that writes a document, a table, a sound or a recording, on a
// full disk, on a disk with room for part of the file only, on a read-only
// disk and, as the control, on a disk with room enough.
class TestFullDisk : public QObject
{
    Q_OBJECT

private slots:
    void writeRoads_data();
    void writeRoads();
};

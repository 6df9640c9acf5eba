#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QVector>

struct SensorRecord;

// The sensor table's file "sensor.dim": a Qt data stream (big-endian) that
// starts with the kind number, then the count and the records. Reading is
// bounded: a damaged or hostile file never allocates without limit, and a
// file of another kind is neither read nor overwritten.
class SensorTableFile
{
    Q_DECLARE_TR_FUNCTIONS(SensorTableFile)
public:
    static constexpr qint64 kKindNumber = 0x0000000454D0B5E6LL;
    // The table is a few hundred bytes; anything this large is not ours.
    static constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;
    static constexpr int kMaxSensors = 10000;
    static constexpr int kMaxDimensions = 64;

    // Appends the sensors of the file; the list is unchanged unless the
    // result is 0. A missing file, another kind, a file too large or one
    // without a single whole record gives -1.
    static int load(const QString &fileName, QVector<SensorRecord *> *sensors);
    // The same on bytes already in memory.
    static int decode(const QByteArray &bytes, QVector<SensorRecord *> *sensors);

    // Replaces the file atomically; -1 when it cannot be written or when the
    // file holds something other than a sensor table.
    static int save(const QString &fileName, const QVector<SensorRecord *> *sensors);
    static QByteArray encode(const QVector<SensorRecord *> &sensors);

    // Appends the one default sensor: sensor0 with 1.0 V and 0.001 mV.
    static int appendDefaults(QVector<SensorRecord *> *sensors);

    // True when the file exists, is not empty and does not start with the kind number.
    static bool holdsOtherKind(const QString &fileName);

    // The program's start-up with its table: loads the file into the empty
    // list. A missing or empty file gets a fresh table with the default
    // sensor, written at once. A file of another kind is the user's data and
    // is never overwritten: it is moved aside (setAside), a fresh table is
    // written, and the result is a notice for the user, once, that says where
    // the old file went. A damaged table of our own kind is left as it is and
    // the default sensor serves this session. Empty when there is nothing to say.
    static QString loadAtStartUp(const QString &fileName, QVector<SensorRecord *> *sensors);
    // Moves a file of another kind to "<name>.unknown-kind" (".2", ".3", ...
    // appended when taken); the new path, or empty when it could not be moved.
    static QString setAside(const QString &fileName);
};

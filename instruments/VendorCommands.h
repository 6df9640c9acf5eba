#pragma once

#include "TDeviceClock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

class ScsiTransport;

// The vendor commands of one USB-drive instrument, each one command on its
// node. Every operation returns -1 when its command fails, and then leaves
// what the caller handed in untouched.
class VendorCommands
{
    Q_DECLARE_TR_FUNCTIONS(VendorCommands)
public:
    // transport null: the installed one (InstrumentPlatform).
    explicit VendorCommands(const QString &devicePath, ScsiTransport *transport = nullptr);

    QString devicePath() const { return drivePath; }
    void setDevicePath(const QString &path) { drivePath = path; }

    int readClock(TDeviceClock *clock) const; // E0; 0 or -1
    int setClock(const TDeviceClock &clock) const; // E1; 0 or -1
    int testLink() const; // E0 into a scratch clock
    int readPage(unsigned char *page) const; // E2, 1024 bytes; 0 or -1
    int writePage(const unsigned char *page) const; // E3, 1024 bytes; 0 or -1
    int startAcq() const; // E4; 0 or -1
    int readSamples(char *destination, int length) const; // E5; length or -1
    int readStatus() const; // E6; 0-255 or -1
    int sendPrepare(int value) const; // E7; 0 or -1
    int prepareAcq() const { return sendPrepare(1); }
    int dataAvailable() const; // E9; bytes ready or -1
    // E9 as the unsigned 32-bit count on the wire: 0, or -1 when the command
    // failed (count untouched). A unit may report 0xFFFFFFFF bytes.
    int bytesReady(quint32 *count) const;
    int writeParameters(const unsigned char *block, int length) const; // EA; 0 or -1
    int setSampleCount(int count) const; // EB; 0 or -1
    int setAcqCounter(int counter) const; // EC; 0 or -1
    int readAcqCounter() const; // ED; counter or -1

    // "%1 acq," with the counter + 1: the text instruments with a counter show.
    static QString counterText(int counter);
    // The clock record of a date and time (day of week 1 Monday ... 7 Sunday).
    static TDeviceClock clockFromDateTime(const QDateTime &time);
    static QDateTime dateTimeFromClock(const TDeviceClock &clock);

private:
    int command(int opcode, void *block, int length) const;
    int sendBigEndian32(int opcode, quint32 value) const;

    QString drivePath;
    ScsiTransport *scsiTransport = nullptr;
};

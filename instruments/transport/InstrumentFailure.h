#pragma once

#include "transport/ScsiTransport.h"

#include <QCoreApplication>
#include <QString>

// Why the last command to an instrument failed: a kind and a text for the
// user that names the instrument's node. The transports keep it per thread
// (like errno) when a command fails, because the drivers above them answer
// only -1; whoever called the failing driver operation on the same thread
// reads it right after and takes it up to where the user looks.
class InstrumentFailure
{
    Q_DECLARE_TR_FUNCTIONS(InstrumentFailure)
public:
    enum class Kind {
        None,
        NotFound, // the node is gone or cannot be opened (unplugged)
        AccessDenied, // the user may not read and write the node
        TimedOut, // the instrument did not answer in time
        Refused, // the instrument refused the command
        ShortTransfer, // the instrument sent less than asked for
        TransportFailed, // the kernel, the adapter or the USB stack failed the transfer
        Stalled // the instrument answers but its record never arrives
    };

    InstrumentFailure() = default;
    InstrumentFailure(Kind kind, const QString &text)
        : failureKind(kind)
        , failureText(text)
    {
    }

    Kind kind() const { return failureKind; }
    QString text() const { return failureText; }
    bool isFailure() const { return failureKind != Kind::None; }

    // This thread's last failure; None after clear().
    static InstrumentFailure last();
    static void record(const InstrumentFailure &failure);
    static void clear();

    // The failure of one SCSI command to a node, for the user.
    static InstrumentFailure fromScsi(const QString &node, int opcode, const ScsiResult &result);
    // The failure of one USB transfer; libusbError is a LIBUSB_ERROR_* code.
    static InstrumentFailure fromUsb(const QString &device, int libusbError, const QString &errorName);
    // Access to a node refused: names the udev rule that grants it.
    static QString accessDeniedText(const QString &node);

private:
    Kind failureKind = Kind::None;
    QString failureText;
};

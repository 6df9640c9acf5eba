#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// One instrument node that sits on a USB device: the node its commands go to
// and the USB device's id in the shape "USB\VID_vvvv&PID_pppp\<serial>".
struct UsbDriveEntry
{
    QString devicePath;
    QString parentId;
};

// The listing seam: which SCSI nodes on USB devices this PC has. Listing
// sends no command to any of them. The program uses the sysfs side, tests the
// simulated one.
class UsbDriveListing
{
public:
    virtual ~UsbDriveListing() = default;
    // One entry per USB device, in a stable order; an instrument's node that
    // cannot be opened for reading and writing is left out and named in
    // skippedNodes(), and the listing goes on.
    virtual QVector<UsbDriveEntry> listUsbDrives() = 0;
    // The nodes the last listing left out, each with the reason.
    QStringList skippedNodes() const { return skipped; }

protected:
    QStringList skipped;
};

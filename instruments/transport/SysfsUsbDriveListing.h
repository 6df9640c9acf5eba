#pragma once

#include "transport/UsbDriveListing.h"

// Lists the SCSI generic nodes (sgN) whose device hangs below a USB device,
// by walking sysfs from /sys/class/scsi_generic up to the USB device that
// carries idVendor and idProduct. Both roots are parameters, so tests run on
// a fake tree.
class SysfsUsbDriveListing : public UsbDriveListing
{
public:
    explicit SysfsUsbDriveListing(
        const QString &sysRoot = QStringLiteral("/sys"), const QString &devRoot = QStringLiteral("/dev"));

    QVector<UsbDriveEntry> listUsbDrives() override;

    // The id text of a USB device: "USB\VID_" vendor "&PID_" product "\" serial,
    // hex digits upper-case.
    static QString usbDeviceId(const QString &vendor, const QString &product, const QString &serial);

private:
    QString sysfsFolder;
    QString devFolder;
};

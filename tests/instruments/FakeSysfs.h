#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QtTest>

// A sysfs and a /dev folder with SCSI generic nodes, as the kernel lays them out.
class FakeSysfs
{
public:
    explicit FakeSysfs(const QString &root)
        : rootPath(root)
    {
        QDir(root).mkpath(QStringLiteral("sys/class/scsi_generic"));
        QDir(root).mkpath(QStringLiteral("dev"));
    }
    QString sys() const { return rootPath + QStringLiteral("/sys"); }
    QString dev() const { return rootPath + QStringLiteral("/dev"); }

    // A USB mass-storage device at port `port` with its SCSI device `scsi`.
    QString addUsbDevice(const QString &port, const char *vendor, const char *product, const char *serial)
    {
        const QString usb = sys() + QStringLiteral("/devices/pci0000:00/0000:00:14.0/usb1/") + port;
        QDir().mkpath(usb);
        write(usb + QStringLiteral("/idVendor"), vendor);
        write(usb + QStringLiteral("/idProduct"), product);
        if (serial)
            write(usb + QStringLiteral("/serial"), serial);
        return usb;
    }

    // The SCSI device below a parent folder with its sg node, linked into
    // the class folder; the /dev node is made when `withNode`.
    void addSgNode(const QString &parent, const QString &scsi, const QString &sg, bool withNode)
    {
        const QString scsiDevice = parent + QStringLiteral("/host4/target4:0:0/") + scsi;
        const QString sgFolder = scsiDevice + QStringLiteral("/scsi_generic/") + sg;
        QDir().mkpath(sgFolder);
        write(scsiDevice + QStringLiteral("/vendor"), "Generic");
        QFile::link(scsiDevice, sgFolder + QStringLiteral("/device"));
        QFile::link(sgFolder, sys() + QStringLiteral("/class/scsi_generic/") + sg);
        if (withNode)
            write(dev() + QLatin1Char('/') + sg, "");
    }

private:
    static void write(const QString &path, const char *text)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.write("\n");
    }
    QString rootPath;
};

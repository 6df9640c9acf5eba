#include "transport/SysfsUsbDriveListing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

namespace {

struct UsbDevice
{
    QString folder;
    QString vendor;
    QString id;
};

constexpr char kInstrumentVendor[] = "5188";

// The first line of a small sysfs attribute; empty when it cannot be read.
QString readAttribute(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readLine(256)).trimmed();
}

bool isHexId(const QString &text)
{
    if (text.size() != 4)
        return false;
    for (const QChar c : text)
        if (!c.isDigit() && !QStringLiteral("abcdefABCDEF").contains(c))
            return false;
    return true;
}

// Climbs from the SCSI device to the first folder that describes a USB
// device (the interface below it has no idVendor). Stops at the root.
bool findUsbParent(const QString &scsiDevice, const QString &sysRoot, UsbDevice *usb)
{
    QDir dir(scsiDevice);
    const QString root = QDir(sysRoot).canonicalPath();
    while (dir.absolutePath().startsWith(root) && dir.absolutePath() != root) {
        const QString vendor = readAttribute(dir.filePath(QStringLiteral("idVendor")));
        const QString product = readAttribute(dir.filePath(QStringLiteral("idProduct")));
        if (isHexId(vendor) && isHexId(product)) {
            usb->folder = dir.absolutePath();
            usb->vendor = vendor;
            usb->id = SysfsUsbDriveListing::usbDeviceId(
                vendor, product, readAttribute(dir.filePath(QStringLiteral("serial"))));
            return true;
        }
        if (!dir.cdUp())
            break;
    }
    return false;
}

// The same access the commands will need, without sending anything.
bool canOpenReadWrite(const QString &node)
{
    const QByteArray name = QFile::encodeName(node);
    const int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

QStringList nodeNamesInOrder(const QDir &classDir)
{
    QStringList names
        = classDir.entryList(QStringList { QStringLiteral("sg*") }, QDir::Dirs | QDir::Files | QDir::System);
    // sg2 before sg10: by the node number.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int na = a.midRef(2).toInt(), nb = b.midRef(2).toInt();
        return na != nb ? na < nb : a < b;
    });
    return names;
}

} // namespace

SysfsUsbDriveListing::SysfsUsbDriveListing(const QString &sysRoot, const QString &devRoot)
    : sysfsFolder(sysRoot)
    , devFolder(devRoot)
{
}

QString SysfsUsbDriveListing::usbDeviceId(const QString &vendor, const QString &product, const QString &serial)
{
    return QStringLiteral("USB\\VID_%1&PID_%2\\%3").arg(vendor.toUpper(), product.toUpper(), serial);
}

QVector<UsbDriveEntry> SysfsUsbDriveListing::listUsbDrives()
{
    skipped.clear();
    QVector<UsbDriveEntry> entries;
    QSet<QString> usbDevicesSeen;
    const QDir classDir(sysfsFolder + QStringLiteral("/class/scsi_generic"));
    for (const QString &name : nodeNamesInOrder(classDir)) {
        const QString scsiDevice = QFileInfo(classDir.filePath(name + QStringLiteral("/device"))).canonicalFilePath();
        UsbDevice usb;
        if (scsiDevice.isEmpty() || !findUsbParent(scsiDevice, sysfsFolder, &usb))
            continue; // not on USB: a built-in disk or drive
        // A device with several logical units gives several nodes; the
        // instrument answers on its first.
        if (usbDevicesSeen.contains(usb.folder))
            continue;
        const QString node = devFolder + QLatin1Char('/') + name;
        // Only the instruments' nodes are opened: other devices are listed
        // as they are (no finder takes them) and left alone.
        const bool instrument = usb.vendor.compare(QLatin1String(kInstrumentVendor), Qt::CaseInsensitive) == 0;
        if (instrument && !canOpenReadWrite(node)) {
            skipped.append(QStringLiteral("%1 (%2): cannot be opened for reading and writing").arg(node, usb.id));
            continue;
        }
        usbDevicesSeen.insert(usb.folder);
        entries.append({ node, usb.id });
    }
    return entries;
}

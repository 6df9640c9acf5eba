// Feeds arbitrary bytes to the USB identity strings that the instrument
// listing reads from sysfs (idVendor, idProduct and serial of each USB
// device above a SCSI generic node), on a fake sysfs tree of four USB
// devices (the last one's node cannot be opened) and a SCSI disk that is
// not on USB. Each listed entry must carry the id made of exactly what the
// files say, a device is listed once at most, only a device with two
// 4-digit hex ids is listed at all, and an instrument whose node cannot be
// opened is named among the skipped nodes instead.
//
// Input: twelve attribute files, devices in order, each as a length byte
// and that many bytes (length 255: the file is missing).

#include "UsbInstrumentIds.h"
#include "transport/SysfsUsbDriveListing.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kDevices = 4;
// The last device has no node in /dev, so it cannot be opened.
constexpr int kClosedDevice = kDevices - 1;
const char *const kAttributes[] = { "idVendor", "idProduct", "serial" };

void require(bool condition)
{
    if (!condition)
        std::abort();
}

QString root()
{
    static QTemporaryDir folder;
    return folder.path();
}

QString usbFolder(int device)
{
    return root() + QStringLiteral("/sys/devices/pci0000:00/0000:00:14.0/usb1/1-%1").arg(device + 1);
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

// As the kernel lays it out: the SCSI device below the USB device, its sg
// folder linked into the class folder, and a node in /dev.
void buildTree()
{
    QDir().mkpath(root() + QStringLiteral("/sys/class/scsi_generic"));
    QDir().mkpath(root() + QStringLiteral("/dev"));
    for (int d = 0; d < kDevices; ++d) {
        const QString sg = QStringLiteral("sg%1").arg(d);
        const QString scsi = usbFolder(d) + QStringLiteral("/host%1/target%1:0:0/%1:0:0:0").arg(d);
        const QString sgFolder = scsi + QStringLiteral("/scsi_generic/") + sg;
        QDir().mkpath(sgFolder);
        QFile::link(scsi, sgFolder + QStringLiteral("/device"));
        QFile::link(sgFolder, root() + QStringLiteral("/sys/class/scsi_generic/") + sg);
        if (d != kClosedDevice)
            write(root() + QStringLiteral("/dev/") + sg, QByteArray());
    }
    // A disk on the board: no USB device above it.
    const QString disk = root() + QStringLiteral("/sys/devices/pci0000:00/0000:00:17.0/ata1/host9/target9:0:0/9:0:0:0");
    const QString sgFolder = disk + QStringLiteral("/scsi_generic/sg9");
    QDir().mkpath(sgFolder);
    QFile::link(disk, sgFolder + QStringLiteral("/device"));
    QFile::link(sgFolder, root() + QStringLiteral("/sys/class/scsi_generic/sg9"));
    write(root() + QStringLiteral("/dev/sg9"), QByteArray());
}

bool isInstrumentVendor(const QString &vendor)
{
    return vendor.compare(QLatin1String("5188"), Qt::CaseInsensitive) == 0;
}

bool isHexId(const QString &text)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{4}$"));
    return hex.match(text).hasMatch();
}

// What the listing should read from an attribute: its first line, without
// the surrounding white space.
QString firstLine(const QByteArray &bytes, bool present)
{
    if (!present)
        return QString();
    const int end = bytes.indexOf('\n');
    return QString::fromLatin1(end < 0 ? bytes : bytes.left(end + 1)).trimmed();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    buildTree();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString expectedIds[kDevices];
    bool closedInstrument = false;
    size_t at = 0;
    for (int d = 0; d < kDevices; ++d) {
        QString texts[3];
        for (int a = 0; a < 3; ++a) {
            const QString path = usbFolder(d) + QLatin1Char('/') + QLatin1String(kAttributes[a]);
            const int length = at < size ? data[at++] : 0;
            const bool present = length != 255;
            QByteArray bytes;
            if (present) {
                bytes = QByteArray(reinterpret_cast<const char *>(data + at), int(qMin<size_t>(length, size - at)));
                at += size_t(bytes.size());
                write(path, bytes);
            } else {
                QFile::remove(path);
            }
            texts[a] = firstLine(bytes.left(255), present);
        }
        if (isHexId(texts[0]) && isHexId(texts[1]))
            expectedIds[d] = SysfsUsbDriveListing::usbDeviceId(texts[0], texts[1], texts[2]);
        closedInstrument = d == kClosedDevice && !expectedIds[d].isEmpty() && isInstrumentVendor(texts[0]);
        if (closedInstrument)
            expectedIds[d].clear();
    }

    SysfsUsbDriveListing listing(root() + QStringLiteral("/sys"), root() + QStringLiteral("/dev"));
    const QVector<UsbDriveEntry> entries = listing.listUsbDrives();
    QSet<QString> nodes;
    int listed = 0;
    for (int d = 0; d < kDevices; ++d) {
        if (expectedIds[d].isEmpty())
            continue;
        const QString node = root() + QStringLiteral("/dev/sg%1").arg(d);
        require(listed < entries.size() && entries.at(listed).devicePath == node);
        const QString id = entries.at(listed).parentId;
        require(id == expectedIds[d] && isUsbDeviceId(id));
        require(matchesInstrumentId(id, id.mid(17, 4))
            == (id.midRef(8, 4).compare(QLatin1String("5188"), Qt::CaseInsensitive) == 0));
        nodes.insert(node);
        ++listed;
    }
    require(entries.size() == listed && nodes.size() == listed);
    require(listing.skippedNodes().size() == (closedInstrument ? 1 : 0));
    return 0;
}

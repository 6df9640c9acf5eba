/*
 * Reads and writes the sensor table as a Qt data stream: kind number, count, then each record's
 * name, dimension count, sensitivity and unit pairs, direction and index. Decoding checks every
 * count against the fixed limits and the bytes left before reading, so a damaged file stops early
 * and only whole records are kept. Saving refuses a file that starts with another kind, and
 * start-up loading falls back to the default sensor, moving a foreign file aside and returning a
 * notice for the user.
 */
#include "SensorTableFile.h"

#include "SensorRecord.h"
#include "WholeFile.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {

// The smallest encoded record: name length, dimension count, direction, index.
constexpr qint64 kMinRecordBytes = 16;
// The smallest encoded dimension: a double and a text length.
constexpr qint64 kMinDimensionBytes = 12;

// Size minus position of the underlying device: the bytes the stream has not yet read.
qint64 bytesLeft(const QDataStream &in)
{
    const QIODevice *device = in.device();
    return device->size() - device->pos();
}

// Reads one record; null when the stream ends inside it or it cannot be one of ours.
std::unique_ptr<SensorRecord> readSensor(QDataStream &in)
{
    auto sensor = std::make_unique<SensorRecord>();
    qint32 dimensions = 0;
    in >> sensor->name >> dimensions;
    // With at most 64 dimensions the product cannot overflow; a record claiming 64 dimensions
    // needs at least 768 bytes left, or it is refused before the loop reads anything.
    if (in.status() != QDataStream::Ok || dimensions < 0 || dimensions > SensorTableFile::kMaxDimensions
        || dimensions * kMinDimensionBytes > bytesLeft(in))
        return nullptr;
    for (qint32 d = 0; d < dimensions; ++d) {
        double sensitivity = 0.0;
        QString unit;
        in >> sensitivity >> unit;
        sensor->sensitivities.append(sensitivity);
        sensor->units.append(unit);
    }
    qint32 direction = 0;
    qint32 index = 0;
    in >> direction >> index;
    if (in.status() != QDataStream::Ok)
        return nullptr;
    sensor->direction = direction;
    // An index outside the dimensions would pick a sensitivity that is not there.
    sensor->currentIndex = (index >= 0 && index < dimensions) ? index : 0;
    return sensor;
}

} // namespace

int SensorTableFile::load(const QString &fileName, QVector<SensorRecord *> *sensors)
{
    if (!sensors)
        return -1;
    QFile file(fileName);
    // A file over 16 MiB is refused before readAll, so it is never loaded into memory.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes)
        return -1;
    return decode(file.readAll(), sensors);
}

int SensorTableFile::decode(const QByteArray &bytes, QVector<SensorRecord *> *sensors)
{
    if (!sensors)
        return -1;
    QDataStream in(bytes);
    qint64 kind = 0;
    qint32 count = 0;
    in >> kind >> count;
    if (in.status() != QDataStream::Ok || kind != kKindNumber)
        return -1;
    std::vector<std::unique_ptr<SensorRecord>> read;
    // Each record needs at least 16 bytes, so 100 bytes left allow at most 6 records whatever
    // count says; a negative count makes wanted negative and nothing is read.
    const qint64 fit = bytesLeft(in) / kMinRecordBytes;
    const qint64 wanted = qMin<qint64>(qMin<qint64>(count, kMaxSensors), fit);
    for (qint64 i = 0; i < wanted; ++i) {
        std::unique_ptr<SensorRecord> sensor = readSensor(in);
        if (!sensor)
            break; // the records read whole are kept
        read.push_back(std::move(sensor));
    }
    // A table without sensors would leave every channel without one.
    if (read.empty())
        return -1;
    // The list is touched only after reading ends, so a failed decode leaves it unchanged; release
    // hands each record's ownership to the list.
    for (auto &sensor : read)
        sensors->append(sensor.release());
    return 0;
}

QByteArray SensorTableFile::encode(const QVector<SensorRecord *> &sensors)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Writes the same layout decode reads; units.value(d) writes an empty unit when a sensor has
    // fewer units than sensitivities.
    out << qint64(kKindNumber) << qint32(sensors.size());
    for (const SensorRecord *sensor : sensors) {
        out << sensor->name << qint32(sensor->sensitivities.size());
        for (int d = 0; d < sensor->sensitivities.size(); ++d)
            out << sensor->sensitivities.at(d) << sensor->units.value(d);
        out << qint32(sensor->direction) << qint32(sensor->currentIndex);
    }
    return bytes;
}

bool SensorTableFile::holdsOtherKind(const QString &fileName)
{
    QFile file(fileName);
    // A missing or empty file is not another kind, so save may create or fill it.
    if (!file.exists() || file.size() == 0)
        return false;
    if (!file.open(QIODevice::ReadOnly))
        return true; // what we cannot look at we do not replace
    QDataStream in(&file);
    qint64 kind = 0;
    in >> kind;
    // A file shorter than the 8-byte kind number fails the read and counts as another kind.
    return in.status() != QDataStream::Ok || kind != kKindNumber;
}

int SensorTableFile::save(const QString &fileName, const QVector<SensorRecord *> *sensors)
{
    if (!sensors || holdsOtherKind(fileName))
        return -1;
    return WholeFile::save(fileName, encode(*sensors)) ? 0 : -1;
}

int SensorTableFile::appendDefaults(QVector<SensorRecord *> *sensors)
{
    if (!sensors)
        return -1;
    auto *sensor = new SensorRecord;
    // The one default sensor is named sensor0.
    sensor->name = QStringLiteral("sensor%1").arg(0);
    sensor->sensitivities = { 1.0, 0.001 };
    sensor->units = QStringList { QStringLiteral("V"), QStringLiteral("mV") };
    sensor->direction = 0;
    sensor->currentIndex = 0;
    sensors->append(sensor);
    return 0;
}

QString SensorTableFile::setAside(const QString &fileName)
{
    const QString base = fileName + QStringLiteral(".unknown-kind");
    QString target = base;
    // An earlier file set aside is kept too.
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n) {
        if (n > 1000)
            return QString();
        target = base + QStringLiteral(".%1").arg(n);
    }
    // Empty when the rename fails, so the caller knows the file is still in place.
    return QFile::rename(fileName, target) ? target : QString();
}

QString SensorTableFile::loadAtStartUp(const QString &fileName, QVector<SensorRecord *> *sensors)
{
    // Success, or a null list, returns an empty notice.
    if (!sensors || load(fileName, sensors) == 0)
        return QString();
    // Whatever the list held is deleted so that only the default sensor remains.
    qDeleteAll(*sensors);
    sensors->clear();
    appendDefaults(sensors);
    const QFileInfo file(fileName);
    if (!file.exists() || file.size() == 0) {
        save(fileName, sensors);
        return QString();
    }
    // Only a file of another kind is moved; each of the three notices below says which of the
    // remaining outcomes happened.
    if (!holdsOtherKind(fileName))
        return QString(); // our own table, damaged: left for the user to see
    const QString aside = setAside(fileName);
    if (aside.isEmpty())
        return tr("“%1”不是传感器表，且无法移开：本次使用默认传感器，传感器的修改不会保存")
            .arg(file.absoluteFilePath());
    if (save(fileName, sensors) != 0)
        return tr("“%1”不是传感器表，已移至 %2；新的传感器表无法写入")
            .arg(file.absoluteFilePath(), QFileInfo(aside).absoluteFilePath());
    return tr("“%1”不是传感器表，已移至 %2，并新建了只含默认传感器的传感器表")
        .arg(file.absoluteFilePath(), QFileInfo(aside).absoluteFilePath());
}

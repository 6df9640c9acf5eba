/*
 * Keeps a byte-exact image of the instrument's sensor block and reads or writes its fields in
 * place. Each accessor turns a channel (and range) into an offset through recordAt and rangeAt. It
 * then goes through four primitives for little-endian doubles and fixed-width Latin-1 text. For a
 * channel outside 0..15, getters answer 0, 0.0 or an empty string and setters do nothing. fresh
 * builds a default image from scratch, while the QByteArray constructor wraps bytes read from the
 * instrument; bytes() hands the image back.
 */
#include "drivers/CyusbSensorBlock.h"

#include <QtEndian>

#include <cstring>

namespace {

constexpr int kMarkerAt = 2804;
constexpr quint16 kMarker = 0x55AA;
constexpr int kChannelCountAt = 24;
constexpr int kRangeTextBytes = 22;
constexpr int kRangeKOffset = 38; // from the range's text
constexpr int kNameOffset = 94;
constexpr int kSensitivityOffset = 116;
constexpr int kUnitOffset = 124;
constexpr int kFieldBytes = 22;

} // namespace

CyusbSensorBlock::CyusbSensorBlock() = default;

CyusbSensorBlock::CyusbSensorBlock(const QByteArray &bytes)
{
    // image starts zeroed, so bytes past a short input stay 0, and input beyond kBytes is ignored.
    std::memcpy(image.data(), bytes.constData(), size_t(qMin(bytes.size(), int(kBytes))));
}

CyusbSensorBlock CyusbSensorBlock::fresh(int channelCount)
{
    CyusbSensorBlock block;
    uchar *b = block.image.data();
    // The three header doubles and the 16-bit channel count are written as given. The count is not
    // clamped, but only the first 16 channels get records.
    block.setDoubleAt(0, 6.8);
    block.setDoubleAt(8, 1.0);
    block.setDoubleAt(16, 0.0);
    qToLittleEndian<quint16>(quint16(channelCount), b + kChannelCountAt);
    // Bytes 100 to 115 are set to 1 for all sixteen channels, whatever channelCount is.
    for (int i = 0; i < kMaxChannels; ++i)
        b[100 + i] = 1;
    for (int i = 0; i < qMin(channelCount, int(kMaxChannels)); ++i) {
        const int at = recordAt(i);
        // Input mask 10 heads each record. Each range holds its text, then doubles at +22 and +30
        // that take its upper and lower limits (10 and -10, or 1 and -1), then K at +38.
        qToLittleEndian<quint16>(10, b + at);
        block.setTextAt(rangeAt(i, 0), kRangeTextBytes, QStringLiteral("-10V ~ +10V"));
        block.setDoubleAt(rangeAt(i, 0) + 22, 10.0);
        block.setDoubleAt(rangeAt(i, 0) + 30, -10.0);
        block.setRangeK(i, 0, 1.0);
        block.setTextAt(rangeAt(i, 1), kRangeTextBytes, QStringLiteral("-1V ~ +1V"));
        block.setDoubleAt(rangeAt(i, 1) + 22, 1.0);
        block.setDoubleAt(rangeAt(i, 1) + 30, -1.0);
        block.setRangeK(i, 1, 1.0);
        // %.2d pads the number to two digits: channel 0 becomes Sen-01 and channel 15 becomes
        // Sen-16.
        block.setSensorName(i, QString::asprintf("Sen-%.2d", i + 1));
        block.setSensitivity(i, 1.0);
        block.setUnitText(i, QStringLiteral("MPa"));
    }
    // Written last over the finished image, so isMarked() reports true for any block fresh
    // returns.
    block.setMarker();
    return block;
}

bool CyusbSensorBlock::isMarked() const
{
    // A default-constructed image is unmarked, since its word at 2804 reads 0 rather than 0x55AA.
    return qFromLittleEndian<quint16>(image.data() + kMarkerAt) == kMarker;
}

void CyusbSensorBlock::setMarker()
{
    qToLittleEndian<quint16>(kMarker, image.data() + kMarkerAt);
}

int CyusbSensorBlock::channelCount() const
{
    return qFromLittleEndian<quint16>(image.data() + kChannelCountAt);
}

int CyusbSensorBlock::inputMask(int channel) const
{
    return validChannel(channel) ? qFromLittleEndian<quint16>(image.data() + recordAt(channel)) : 0;
}

QString CyusbSensorBlock::rangeText(int channel, int range) const
{
    return validChannel(channel) ? textAt(rangeAt(channel, range), kRangeTextBytes) : QString();
}

double CyusbSensorBlock::rangeK(int channel, int range) const
{
    // Any range other than 0 selects the second range through rangeAt, so range 5 reads the same K
    // as range 1.
    return validChannel(channel) ? doubleAt(rangeAt(channel, range) + kRangeKOffset) : 0.0;
}

void CyusbSensorBlock::setRangeK(int channel, int range, double k)
{
    if (validChannel(channel))
        setDoubleAt(rangeAt(channel, range) + kRangeKOffset, k);
}

QString CyusbSensorBlock::sensorName(int channel) const
{
    // Offsets within a record: name at 94, sensitivity at 116, unit at 124. Channel 15's record
    // starts at 138 + 168 x 15 = 2658, so its unit field spans 2782..2803 and ends right where the
    // marker begins.
    return validChannel(channel) ? textAt(recordAt(channel) + kNameOffset, kFieldBytes) : QString();
}

void CyusbSensorBlock::setSensorName(int channel, const QString &name)
{
    if (validChannel(channel))
        setTextAt(recordAt(channel) + kNameOffset, kFieldBytes, name);
}

double CyusbSensorBlock::sensitivity(int channel) const
{
    return validChannel(channel) ? doubleAt(recordAt(channel) + kSensitivityOffset) : 0.0;
}

void CyusbSensorBlock::setSensitivity(int channel, double voltsPerUnit)
{
    if (validChannel(channel))
        setDoubleAt(recordAt(channel) + kSensitivityOffset, voltsPerUnit);
}

QString CyusbSensorBlock::unitText(int channel) const
{
    return validChannel(channel) ? textAt(recordAt(channel) + kUnitOffset, kFieldBytes) : QString();
}

void CyusbSensorBlock::setUnitText(int channel, const QString &unit)
{
    if (validChannel(channel))
        setTextAt(recordAt(channel) + kUnitOffset, kFieldBytes, unit);
}

double CyusbSensorBlock::doubleAt(int offset) const
{
    // The eight bytes are read as an integer and copied bit for bit into a double, which keeps the
    // IEEE-754 value without reinterpreting the storage.
    quint64 bits = qFromLittleEndian<quint64>(image.data() + offset);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void CyusbSensorBlock::setDoubleAt(int offset, double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian<quint64>(bits, image.data() + offset);
}

QString CyusbSensorBlock::textAt(int offset, int width) const
{
    // The instrument may leave a field without its NUL: the field's end stops the text.
    const char *field = reinterpret_cast<const char *>(image.data()) + offset;
    // qstrnlen stops at the first NUL or after width bytes, whichever comes first.
    const int length = int(qstrnlen(field, uint(width)));
    return QString::fromLatin1(field, length);
}

void CyusbSensorBlock::setTextAt(int offset, int width, const QString &text)
{
    // Example: a 25-character name on a 22-byte field keeps its first 20 bytes. Bytes 20 and 21
    // stay NUL from the memset, so textAt reads back those 20 characters.
    const QByteArray latin = text.toLatin1().left(qMin(width, int(kTextBytes)));
    std::memset(image.data() + offset, 0, size_t(width));
    std::memcpy(image.data() + offset, latin.constData(), size_t(latin.size()));
}

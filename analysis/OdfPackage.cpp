/*
 * Reads and builds the zip archive of an OpenDocument package in memory. read finds the
 * end-of-directory record and walks each central entry to its local header. It then takes the
 * member data, inflates it with zlib when deflated, and checks its CRC-32, keeping members in
 * archive order. write emits each local header and its data, then a central directory reusing the
 * same shared header fields, then the end record. contains, member and setMember search the
 * members linearly by name.
 */
#include "OdfPackage.h"

#include "LittleEndianBytes.h"

#include <QtEndian>

#include <zlib.h>

namespace {
// Signatures of the local header, central header and end record, compared after a little-endian
// read.
constexpr quint32 kLocalHeader = 0x04034b50;
constexpr quint32 kCentralHeader = 0x02014b50;
constexpr quint32 kDirectoryEnd = 0x06054b50;
// Fixed part of each record, before its variable-length name, extra field and comment.
constexpr int kDirectoryEndSize = 22;
constexpr int kCentralHeaderSize = 46;
constexpr int kLocalHeaderSize = 30;
constexpr quint16 kStored = 0;
constexpr quint16 kDeflated = 8;
// Bit 11 of the general-purpose flags marks the names as UTF-8.
constexpr quint16 kUtf8Names = 0x0800;
// Version 2.0, the version deflate requires.
constexpr quint16 kZipVersion = 20;
// 1 January 1980, the first day a zip can name: the members carry no time
// of their own, and the same document packs to the same bytes.
constexpr quint16 kFirstZipDay = (1 << 5) | 1;

// No bounds check is made here, so callers keep at + 2 within bytes; read32 likewise needs at + 4.
quint16 read16(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 read32(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

using LittleEndianBytes::append16;
using LittleEndianBytes::append32;

// Raw deflate (negative window bits, no zlib header), as zip stores it. The call succeeds only if
// the stream ends and yields exactly size bytes, so data whose length differs from the header's
// size fails.
bool inflateRaw(const QByteArray &packed, int size, QByteArray *data)
{
    data->resize(size);
    z_stream stream {};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.constData()));
    stream.avail_in = uInt(packed.size());
    stream.next_out = reinterpret_cast<Bytef *>(data->data());
    stream.avail_out = uInt(size);
    const int result = inflate(&stream, Z_FINISH);
    const bool whole = result == Z_STREAM_END && stream.total_out == uLong(size);
    inflateEnd(&stream);
    return whole;
}

// The buffer is sized by deflateBound, so a single Z_FINISH call completes. Any failure gives an
// empty array.
QByteArray deflateRaw(const QByteArray &data)
{
    z_stream stream {};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    QByteArray packed(int(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(packed.data());
    stream.avail_out = uInt(packed.size());
    const bool whole = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    packed.resize(int(stream.total_out));
    deflateEnd(&stream);
    return whole ? packed : QByteArray();
}

// Scans backward from the last position a 22-byte record can start, so the signature nearest the
// end wins. Input shorter than 22 bytes skips the loop and gives -1.
int directoryEnd(const QByteArray &bytes)
{
    for (int at = bytes.size() - kDirectoryEndSize; at >= 0; --at)
        if (read32(bytes, at) == kDirectoryEnd)
            return at;
    return -1;
}
} // namespace

bool OdfPackage::read(const QByteArray &bytes)
{
    members.clear();
    const int end = directoryEnd(bytes);
    if (end < 0)
        return false;
    // In the end record, offset 10 holds the total entry count and offset 16 the directory's start
    // offset.
    const int count = read16(bytes, end + 10);
    qint64 at = read32(bytes, end + 16);
    for (int index = 0; index < count; ++index) {
        // Each central entry must begin before the end record and fit ahead of it, and it must
        // carry the central signature.
        if (at + kCentralHeaderSize > end || read32(bytes, int(at)) != kCentralHeader)
            return false;
        const int entry = int(at);
        // Central header offsets: 8 flags, 10 method, 16 CRC, 20 packed size, 24 unpacked size,
        // 28/30/32 name, extra and comment lengths, 42 local header offset.
        const quint16 flags = read16(bytes, entry + 8);
        const quint16 method = read16(bytes, entry + 10);
        const quint32 crc = read32(bytes, entry + 16);
        const qint64 packedSize = read32(bytes, entry + 20);
        const qint64 size = read32(bytes, entry + 24);
        const int nameLength = read16(bytes, entry + 28);
        const int extraLength = read16(bytes, entry + 30);
        const int commentLength = read16(bytes, entry + 32);
        const qint64 local = read32(bytes, entry + 42);
        // Flag bit 0 marks an encrypted member. The size cap keeps the later int conversions
        // valid.
        if ((flags & 1) || (method != kStored && method != kDeflated) || size > 0x7fffffff)
            return false;
        Member member;
        member.name = QString::fromUtf8(bytes.mid(entry + kCentralHeaderSize, nameLength));
        at += kCentralHeaderSize + nameLength + extraLength + commentLength;

        if (local + kLocalHeaderSize > bytes.size() || read32(bytes, int(local)) != kLocalHeader)
            return false;
        // The local header has its own name and extra lengths at 26 and 28, and they can differ
        // from the central ones. The data start is therefore computed from the local values.
        const qint64 start = local + kLocalHeaderSize + read16(bytes, int(local) + 26) + read16(bytes, int(local) + 28);
        if (start + packedSize > bytes.size())
            return false;
        const QByteArray packed = bytes.mid(int(start), int(packedSize));
        if (method == kStored)
            member.data = packed;
        else if (!inflateRaw(packed, int(size), &member.data))
            return false;
        // The CRC is checked for stored and inflated members alike.
        if (crc32(0, reinterpret_cast<const Bytef *>(member.data.constData()), uInt(member.data.size())) != crc)
            return false;
        members << member;
    }
    // On any false return, members keeps the entries read before the failing one.
    return true;
}

QByteArray OdfPackage::write() const
{
    // "mimetype" moves to the front and all other members keep their order.
    QVector<Member> ordered;
    for (const Member &member : members)
        if (member.name == QLatin1String("mimetype"))
            ordered.prepend(member);
        else
            ordered << member;

    QByteArray zip;
    QByteArray directory;
    for (const Member &member : ordered) {
        // The mimetype stays uncompressed, so that its text can be seen at a
        // fixed place of the file.
        const bool stored = member.name == QLatin1String("mimetype");
        const QByteArray packed = stored ? member.data : deflateRaw(member.data);
        // An empty result for non-empty data means deflate failed, and the whole write then gives
        // an empty array.
        if (!stored && packed.isEmpty() && !member.data.isEmpty())
            return QByteArray();
        const QByteArray name = member.name.toUtf8();
        const quint32 crc
            = crc32(0, reinterpret_cast<const Bytef *>(member.data.constData()), uInt(member.data.size()));
        // Offset of this member's local header, which the central entry records.
        const quint32 offset = quint32(zip.size());

        // These fields, from flags through extra length, appear identically in the local header
        // after the version and in the central header after the two version fields.
        QByteArray header;
        append16(header, kUtf8Names);
        append16(header, stored ? kStored : kDeflated);
        append16(header, 0); // time: midnight
        append16(header, kFirstZipDay);
        append32(header, crc);
        append32(header, quint32(packed.size()));
        append32(header, quint32(member.data.size()));
        append16(header, quint16(name.size()));
        append16(header, 0); // no extra field

        append32(zip, kLocalHeader);
        append16(zip, kZipVersion);
        zip += header + name + packed;

        append32(directory, kCentralHeader);
        append16(directory, kZipVersion); // made by
        append16(directory, kZipVersion); // needed
        directory += header;
        append16(directory, 0); // no comment
        append16(directory, 0); // disk
        append16(directory, 0); // internal attributes
        append32(directory, 0); // external attributes
        append32(directory, offset);
        directory += name;
    }
    const quint32 directoryStart = quint32(zip.size());
    zip += directory;
    append32(zip, kDirectoryEnd);
    // Disk numbers 0 and 0, the entry count on this disk and in total, the directory's size and
    // start, and a comment length of 0.
    append16(zip, 0);
    append16(zip, 0);
    append16(zip, quint16(ordered.size()));
    append16(zip, quint16(ordered.size()));
    append32(zip, quint32(directory.size()));
    append32(zip, directoryStart);
    append16(zip, 0);
    return zip;
}

bool OdfPackage::contains(const QString &name) const
{
    for (const Member &member : members)
        if (member.name == name)
            return true;
    return false;
}

// Returns the data of the first member with that name.
QByteArray OdfPackage::member(const QString &name) const
{
    for (const Member &member : members)
        if (member.name == name)
            return member.data;
    return QByteArray();
}

// An existing name keeps its place and gets new data; a new name is appended, so names stay
// unique.
void OdfPackage::setMember(const QString &name, const QByteArray &data)
{
    for (Member &member : members) {
        if (member.name == name) {
            member.data = data;
            return;
        }
    }
    members << Member { name, data };
}

/*
 * Writes four template recordings into a folder with the project's own writer. Then, for a
 * requested name, it picks one template by the name's prefix and stamps the name and the file id
 * into that copy's header. write must run on a folder before bytes is called for it. bytes reads
 * its template afresh on each call, so served copies of one template differ only in those two
 * fields.
 */
#include "ServedRecordings.h"

#include "FileTool.h"
#include "PackedSource.h"
#include "RecordHeader.h"

#include <QFile>

namespace ServedRecordings {

namespace {
// Each header text field holds 25 UTF-16 characters plus a terminator: 26 two-byte units, or 52
// bytes, all cleared before writing.
constexpr int kFieldChars = 25;

QString templateFor(const QString &name)
{
    if (name.startsWith(QLatin1String("w24_")))
        return QStringLiteral("packed24.rvd");
    if (name.startsWith(QLatin1String("long24_")))
        return QStringLiteral("long24.rvd");
    if (name.startsWith(QLatin1String("w16_")))
        return QStringLiteral("packed16.rvd");
    return QStringLiteral("words32.rvd");
}

// Every channel gets the same setting. Sample s of channel c is (s*37 + c*1000) mod 30000; for
// example, s=2 and c=1 give 1074. The function returns true only when save() returns 0.
bool writeOne(const QString &path, int bits, int interleave, int samples, int channels)
{
    const QVector<PackedSource::Channel> settings(channels, { 1e-6, 0.5, 0, 1.0 });
    PackedSource source(bits, interleave, 1000.0, samples, settings);
    QVector<QVector<qint32>> counts(channels);
    for (int c = 0; c < channels; ++c)
        for (int s = 0; s < samples; ++s)
            counts[c].append((s * 37 + c * 1000) % 30000);
    source.setCounts(counts);
    FileTool writer;
    writer.setDevice(&source);
    writer.setSaveFileName(path);
    return writer.save() == 0;
}

// The whole field is zeroed first, so no tail of the template's own longer text stays behind a
// shorter name.
void writeField(QByteArray &bytes, int at, const QString &text)
{
    auto *field = reinterpret_cast<unsigned char *>(bytes.data()) + at;
    std::fill(field, field + 2 * (kFieldChars + 1), 0);
    le::writeUtf16(field, text, kFieldChars);
}
} // namespace

bool write(const QString &folder)
{
    // A lone channel of 3-byte samples comes in groups of two, the last one
    // half full; the others hold two channels. The long one takes some
    // 60 KB, many pages of a small disk.
    return writeOne(folder + QStringLiteral("/packed24.rvd"), 24, 2, 501, 1)
        && writeOne(folder + QStringLiteral("/long24.rvd"), 24, 1, 10000, 2)
        && writeOne(folder + QStringLiteral("/packed16.rvd"), 16, 1, 500, 2)
        && writeOne(folder + QStringLiteral("/words32.rvd"), 32, 1, 500, 2);
}

QByteArray bytes(const QString &folder, const QString &name, const QString &fileId)
{
    QFile file(folder + QLatin1Char('/') + templateFor(name));
    // A missing template gives a short text body rather than an empty one, so a reader sees
    // something that is not a recording.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<no written recording>");
    QByteArray data = file.readAll();
    writeField(data, RecordHeader::kRecordNameOffset, name);
    writeField(data, RecordHeader::kProjectOffset, fileId);
    return data;
}

} // namespace ServedRecordings

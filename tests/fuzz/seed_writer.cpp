// Writes small B2S and WAV files, each behind the byte that makes the file
// source target read it as that kind, to seed the fuzz search.
// usage: seed_writer FOLDER

#include "B2sBytes.h"
#include "WavBytes.h"

#include <QDir>
#include <QFile>

namespace {
bool write(const QString &path, char kind, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.putChar(kind)
        && file.write(bytes) == bytes.size();
}
}

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);

    B2sBytes twoChannels;
    for (int i = 0; i < 64; ++i)
        twoChannels.frames.append({i * 1000 - 20000, 5000 - i * 300});
    B2sBytes oneChannel = twoChannels;
    oneChannel.secondChannel = 0;

    WavBytes wav;
    wav.channels = 4;
    for (int i = 0; i < 32; ++i)
        wav.blocks.append({i, -i, 2 * i, 100 - i, 7, -7, i * i, 0});

    bool ok = write(folder + "/seed_b2s_2ch.bin", 0, twoChannels.build());
    ok &= write(folder + "/seed_b2s_1ch.bin", 0, oneChannel.build());
    ok &= write(folder + "/seed_wav_4ch.bin", 1, wav.build());
    return ok ? 0 : 1;
}

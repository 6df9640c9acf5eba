// Feeds arbitrary bytes to the cloud client's length probe: the length an
// .rvd download announces in its own header, which decides whether a
// download that came without a length of its own is whole. Besides the
// probe's own promises, a head cut anywhere must never pass for a whole
// file unless the whole file announces the same length.

#include "RvdLength.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

const char kMagic[7] = { 0x67, 0x64, char(0xA9), 0x4C, 0x41, 0x16, 0x03 };
constexpr int kHeadBytes = 187;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void checkAnnounced(const QByteArray &head, qint64 announced)
{
    const bool isRvd = head.size() >= 7 && std::memcmp(head.constData(), kMagic, 7) == 0;
    require(isRvd == (announced >= 0));
    if (isRvd)
        require(announced >= kHeadBytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The client probes at most the first 64 KiB of a download.
    if (size > 64 * 1024)
        return 0;
    const QByteArray file(reinterpret_cast<const char *>(data), int(size));
    const qint64 whole = RvdLength::announced(file);
    checkAnnounced(file, whole);
    // Cuts at the start, inside the fixed head and at two places the input
    // chooses through its last bytes.
    const int cuts[] = { 0, 7, kHeadBytes - 1, size > 0 ? int(data[size - 1]) * int(size) / 256 : 0,
        size > 1 ? int(data[size - 2]) * 4 : 0 };
    for (int cut : cuts) {
        if (cut >= file.size())
            continue;
        const QByteArray head = file.left(cut);
        const qint64 announced = RvdLength::announced(head);
        checkAnnounced(head, announced);
        // A cut head that counts as whole has said all there is to say.
        if (announced >= 0 && announced <= head.size())
            require(whole == announced);
    }
    return 0;
}

/*
 * Builds a WAV file whose 44-byte PCM header gives the chosen channel count, 44100 Hz and 16 bits,
 * leaving the size, byte-rate and block-align fields zero. Each block's eight 24-bit slot values
 * are then spread over eight 16-byte frames, followed by extraBytes of filler.
 */
#include "WavBytes.h"

#include <cstring>

namespace {
void putLittle(QByteArray &b, int at, quint32 value, int width)
{
    for (int i = 0; i < width; ++i)
        b[at + i] = char((value >> (8 * i)) & 0xFF);
}
} // namespace

QByteArray WavBytes::build() const
{
    QByteArray b(44, '\0');
    std::memcpy(b.data(), "RIFF", 4);
    std::memcpy(b.data() + 8, "WAVEfmt ", 8);
    putLittle(b, 16, 16, 4);
    putLittle(b, 20, 1, 2);
    putLittle(b, 22, channels, 2);
    putLittle(b, 24, 44100, 4);
    putLittle(b, 34, 16, 2);
    std::memcpy(b.data() + 36, "data", 4);

    for (const auto &slotValues : blocks) {
        // 24 bytes of big-endian 24-bit values, then two unused words.
        unsigned char carrier[32] = {};
        for (int t = 0; t < 8; ++t) {
            // Masking keeps the low 24 bits of a negative slot value, so -2 becomes FF FF FE.
            const quint32 v = quint32(slotValues[size_t(t)]) & 0xFFFFFF;
            carrier[3 * t] = (v >> 16) & 0xFF;
            carrier[3 * t + 1] = (v >> 8) & 0xFF;
            carrier[3 * t + 2] = v & 0xFF;
        }
        // The 32-byte carrier is split into eight big-endian words, and each word goes into bytes
        // 4 to 7 of its frame least significant first, so reading that word as little-endian
        // returns it; the last two words are always zero.
        for (int w = 0; w < 8; ++w) {
            const quint32 word = (quint32(carrier[4 * w]) << 24) | (quint32(carrier[4 * w + 1]) << 16)
                | (quint32(carrier[4 * w + 2]) << 8) | carrier[4 * w + 3];
            QByteArray frame(16, filler);
            putLittle(frame, 4, word, 4);
            b.append(frame);
        }
    }
    b.append(QByteArray(extraBytes, filler));
    return b;
}

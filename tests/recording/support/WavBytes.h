#pragma once

#include <QByteArray>
#include <QVector>

#include <array>

// Builds WAV files as the instrument's test recordings carry their samples:
// a 44-byte header whose channel count is chosen, then 16-byte frames whose
// second 32-bit word is the carrier. Eight carrier words form one block per
// sample index; its first six words, each written out most significant byte
// first, are eight consecutive big-endian 24-bit channel slots.
struct WavBytes
{
    quint16 channels = 2;
    QVector<std::array<qint32, 8>> blocks; // slot values per sample index
    int extraBytes = 0; // filler after the last block
    char filler = char(0xA5); // the bytes outside the carrier

    QByteArray build() const;
};

#pragma once

#include <QVector>

#include <array>
#include <cstdint>

// The three 16-bit switch words of the CyUSB instrument's inputs. Every
// channel owns three bits: ICP, DC and the ±10 V range. An instrument with
// one or two channels uses word 0 alone, with a layout of its own.
class CyusbControlWords
{
public:
    struct Channel
    {
        int inputType = 0; // 1 DC, 3 ICP; other types switch both off
        bool tenVoltRange = false;
    };
    using Words = std::array<uint16_t, 3>;

    // At most 16 channels count.
    static Words build(const QVector<Channel> &channels);
    // How many words an instrument of this channel count takes (1 or 3).
    static int wordCount(int channelCount) { return channelCount == 1 || channelCount == 2 ? 1 : 3; }
};

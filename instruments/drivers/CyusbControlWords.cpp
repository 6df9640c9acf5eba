/*
 * Packs each channel's input type and range into the instrument's three 16-bit switch words. build
 * picks a layout table by channel count, and setBit turns each of a channel's three bit indices
 * into a word and a mask.
 */
#include "drivers/CyusbControlWords.h"

namespace {

// A bit as word x 16 + bit.
struct ChannelBits
{
    int icp;
    int dc;
    int range;
};

// A flat bit index: bit(2, 15) is 47, which setBit turns back into word 2 with mask 0x8000.
constexpr int bit(int word, int position)
{
    return word * 16 + position;
}

// Used when wordCount gives 1: channel 0 takes bits 3 to 5 of word 0, and channel 1 takes bits 0
// to 2.
constexpr ChannelBits kSmallLayout[2] = { { bit(0, 3), bit(0, 4), bit(0, 5) }, { bit(0, 0), bit(0, 1), bit(0, 2) } };

constexpr ChannelBits kSixteenLayout[16] = {
    { bit(2, 15), bit(2, 14), bit(2, 13) },
    { bit(2, 12), bit(2, 11), bit(2, 10) },
    { bit(2, 9), bit(2, 8), bit(2, 0) },
    { bit(2, 1), bit(2, 2), bit(2, 3) },
    { bit(2, 4), bit(2, 5), bit(2, 6) },
    { bit(2, 7), bit(0, 15), bit(0, 14) },
    { bit(0, 13), bit(0, 12), bit(0, 11) },
    { bit(0, 10), bit(0, 9), bit(0, 8) },
    { bit(0, 0), bit(0, 1), bit(0, 2) },
    { bit(0, 3), bit(0, 4), bit(0, 5) },
    { bit(0, 6), bit(0, 7), bit(1, 9) },
    { bit(1, 10), bit(1, 11), bit(1, 12) },
    { bit(1, 13), bit(1, 14), bit(1, 15) },
    { bit(1, 8), bit(1, 0), bit(1, 1) },
    { bit(1, 2), bit(1, 3), bit(1, 4) },
    { bit(1, 5), bit(1, 6), bit(1, 7) },
};

constexpr int kIcp = 3;
constexpr int kDc = 1;

void setBit(CyusbControlWords::Words &words, int at, bool on)
{
    const uint16_t mask = uint16_t(1u << (at % 16));
    if (on)
        words[size_t(at / 16)] |= mask;
    else
        words[size_t(at / 16)] &= uint16_t(~mask);
}

} // namespace

CyusbControlWords::Words CyusbControlWords::build(const QVector<Channel> &channels)
{
    // Starting from zero leaves every bit of an absent channel off. With no channels, wordCount(0)
    // is 3 and all three words stay 0.
    Words words { 0, 0, 0 };
    const int n = qMin(channels.size(), 16);
    const ChannelBits *layout = wordCount(n) == 1 ? kSmallLayout : kSixteenLayout;
    for (int k = 0; k < n; ++k) {
        const Channel &channel = channels.at(k);
        setBit(words, layout[k].range, channel.tenVoltRange);
        setBit(words, layout[k].icp, channel.inputType == kIcp);
        setBit(words, layout[k].dc, channel.inputType == kDc);
    }
    return words;
}

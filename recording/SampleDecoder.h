#pragma once

#include "SampleLayout.h"
#include "TranslatableText.h"

#include <QString>
#include <QVector>
#include <QtGlobal>

struct RecordHeader;

// Decodes the raw sample frames of a record file into calibrated values.
// The same bytes are read two ways, each through its own entry point:
//
// - The file source's reading (decode, decodeRange) follows the header's
//   format code, byte map and interleave, as SampleLayout lays them out:
//   code 1 24-bit (signed, big-endian bytes placed by the byte map, frame
//   groups of `interleave` samples per channel), code 2 16-bit (unsigned),
//   code 5 32-bit little-endian signed. Only the leading samples whose bytes
//   lie inside the buffer are converted; a byte map pointing outside a frame
//   never reads past it. Group slots beyond the stored map entries (an
//   interleave above 1 in a file that stores one entry per channel) read the
//   next frames of the group. The caller gives the counts-to-unit factors.
// - The main road's reading (mainRoadSamples, calibrateMainRoad,
//   decodeMainRoad): at the header's width, by the file source's decoding,
//   when the header describes the data (SampleLayout::mainRoadReading);
//   else every one of the header's channel entries is a 32-bit little-endian
//   word in each frame, whatever the calibration block says about format,
//   bits and enabled flags. The factors come from the header's calibration
//   alone.
//
// What each reading refuses, and with which reason, is the Refusal below;
// the rules stand together under "Refusals" in SampleDecoder.cpp.
class SampleDecoder
{
public:
    struct Refusal
    {
        enum Kind {
            None,
            // The file source's reading:
            FormatNotDecodable, // unknown format code, sample bits that do not fit the code,
                                // no enabled channel entry, or frames without a size
            DataEndEarly, // the data end before the frames the header promises
            // Both readings at the header's width:
            MissingMapEntries, // the interleave needs byte-map entries the header does not hold
            // The main road's reading at the header's width:
            UnstoredEntries, // not every channel entry is stored, and the words are no samples
            // The main road's reading:
            NoWholeFrame, // not one whole frame of 32-bit words
            NoCalibration, // a channel's factor is not a finite number
            BeyondPhysicalRange, // a channel's values, or their sum, overflow
        };
        Kind kind = None;
        int channel = -1; // the channel concerned, counted from 0; -1: the whole recording
        bool refused() const { return kind != None; }
    };

    explicit SampleDecoder(const RecordHeader &header);

    // Why a reading refused, in the words the user is shown, kept as its
    // source text so that it can be said in either language.
    TranslatableText reason(const Refusal &refusal) const;

    // ---- The file source's reading ----

    // targets[c]: where channel c's samples go (null: decode but drop);
    // factors[c]: counts-to-unit factor. Writes at most samplesPerChannel
    // values per target. Returns 0, or -1 when the samples are refused
    // (FormatNotDecodable or DataEndEarly).
    int decode(const unsigned char *raw, qint64 rawBytes, int samplesPerChannel, const QVector<double *> &targets,
        const QVector<double> &factors) const;

    // The same for samples first .. first + count - 1 alone, first being a
    // multiple of samplesPerGroup(): decodes the groups from where sample
    // `first` starts, into targets[c] + first.
    int decodeRange(const unsigned char *raw, qint64 rawBytes, qint64 first, int count,
        const QVector<double *> &targets, const QVector<double> &factors) const;
    // Samples per channel in one frame group (the interleave for 24-bit samples).
    int samplesPerGroup() const { return layout.samplesPerGroup(); }
    // Bytes of one frame group; 0 when the header gives no frame size.
    qint64 groupBytes() const { return layout.groupBytes(); }

    // Number of channel entries with their enabled flag set.
    int storedChannels() const { return layout.storedChannels(); }

    // The reason the file source gives for a failed decoding, in the
    // interface language installed now: the map's missing entries when that
    // is why, else the format's.
    QString fileSourceReason() const;

    // ---- The main road's reading ----

    // How the main road reads `dataBytes` sample bytes, by the header's
    // format and count (SampleLayout::mainRoadReading).
    SampleLayout::MainRoadReading mainRoadReading(qint64 dataBytes) const;
    // The bytes of the whole frames of 32-bit words in `dataBytes`, and
    // whether the words at raw are samples of the header's kind: together
    // they settle a WordsIfSamples reading.
    qint64 wholeWordBytes(qint64 dataBytes) const { return layout.wholeWordBytes(dataBytes); }
    bool wordsAreSamples(const unsigned char *raw, qint64 bytes) const;
    // Takes the main road's reading, at the header's width or as 32-bit
    // words, and gives the samples per channel it shows into *samples: every
    // whole frame of words, or at the header's width every leading sample
    // the byte map places inside the data. NoWholeFrame when there is none;
    // MissingMapEntries when the header's width cannot place its samples.
    Refusal mainRoadSamples(qint64 dataBytes, bool headerWidth, int *samples);
    // Whether mainRoadSamples chose the header's width.
    bool readsAtHeaderWidth() const { return atHeaderWidth; }
    // Samples per channel of one frame group of the chosen reading (chunks
    // of the data start at a group's start).
    int mainRoadGroupSamples() const;
    // The sample bytes of the whole groups that hold `samples` samples per channel.
    qint64 mainRoadBytesFor(qint64 samples) const;
    // Samples per channel of a chunk of at most about `chunkBytes`, whole
    // groups (at least one), at most `samples`.
    int mainRoadChunkSamples(qint64 chunkBytes, int samples) const;
    // Takes each channel's factor from the header's calibration block:
    // coefficient × K / sensitivity, vibration channels (not sound ones)
    // also × velocityFactor (from cm/s to the chosen unit). NoCalibration
    // for the first channel whose factor is not finite.
    Refusal calibrateMainRoad(double velocityFactor);
    // Converts `samples` samples per channel from raw (rawBytes bytes from a
    // group's start) into targets[c] for each channel c, adding the sum of
    // each channel's |values| to magnitude[c]; mainRoadSamples and
    // calibrateMainRoad must have succeeded. DataEndEarly when the bytes end
    // before the samples.
    Refusal decodeMainRoad(
        const unsigned char *raw, qint64 rawBytes, int samples, double *const *targets, double *magnitude) const;
    // BeyondPhysicalRange for the first channel whose sum of |values| is not finite.
    Refusal magnitudeRefusal(const double *magnitude) const;

private:
    struct Channels
    {
        QVector<double *> targets;
        QVector<qint64> zeros;
        QVector<double> factors;
    };
    Refusal formatRefusal() const;
    Refusal decodeByFormat(const unsigned char *raw, qint64 rawBytes, int samples, const QVector<double *> &targets,
        const QVector<double> &factors) const;
    Refusal decode24(const unsigned char *raw, qint64 rawBytes, int samples, const QVector<double *> &targets,
        const QVector<double> &factors) const;
    Refusal decode16(const unsigned char *raw, qint64 rawBytes, int samples, const QVector<double *> &targets,
        const QVector<double> &factors) const;
    Refusal decode32(const unsigned char *raw, qint64 rawBytes, int samples, const QVector<double *> &targets,
        const QVector<double> &factors) const;
    Channels channelTable(int m, const QVector<double *> &targets, const QVector<double> &factors) const;
    qint64 zero(int c) const;

    const RecordHeader &recordHeader;
    const SampleLayout layout;
    // The main road's calibration, from calibrateMainRoad.
    Channels words;
    // The main road's reading, from mainRoadSamples.
    bool atHeaderWidth = false;
};

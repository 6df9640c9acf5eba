#pragma once

#include <QtGlobal>

#include "TranslatableText.h"

#include <climits>

// The largest recording Brantel reads: sample byte counts and sample
// offsets are 32-bit signed throughout the record, so the samples after
// the header may take at most 2 GiB less one byte.
namespace RecordingSizeLimit {

constexpr qint64 kMaxSampleBytes = INT_MAX;

inline bool exceeds(qint64 sampleBytes)
{
    return sampleBytes > kMaxSampleBytes;
}

// Why a recording whose samples take sampleBytes is refused, naming the
// largest Brantel reads; kept as its source text, so that it can be said
// in either language.
TranslatableText refusal(qint64 sampleBytes);

} // namespace RecordingSizeLimit

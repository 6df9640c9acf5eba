/*
 * Builds the refusal text for an oversized recording, carrying the sample byte count and the limit
 * as arguments.
 */
#include "RecordingSizeLimit.h"

TranslatableText RecordingSizeLimit::refusal(qint64 sampleBytes)
{
    return TranslatableText("RecordingSizeLimit",
        QT_TRANSLATE_NOOP(
            "RecordingSizeLimit", "记录文件过大：其采样数据有 %1 字节，而 Brantel 最多读取 %2 字节（2 GiB）的采样数据"),
        { QString::number(sampleBytes), QString::number(kMaxSampleBytes) });
}

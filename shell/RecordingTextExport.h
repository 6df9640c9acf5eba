#pragma once

#include <QString>

#include "TranslatableText.h"

class QIODevice;
struct TRecordData;

// The text export of the loaded recording: four header lines (file name,
// acquisition time, sample rate, channel count), a line of column headings
// and one line per sample instant with the time in seconds and every
// channel's value. UTF-8, every line ended by CR LF. The labels follow the
// installed catalogue (context "MyMainWindow").
namespace RecordingTextExport {

// fileName is the name shown on the first line (no folder); a control
// character in it is written as an escape, so that the line stays one.
bool write(QIODevice &out, const TRecordData &record, const QString &fileName);
// False when the file cannot be written, with the reason when asked.
bool writeFile(
    const QString &path, const TRecordData &record, const QString &fileName, TranslatableText *reason = nullptr);

} // namespace RecordingTextExport

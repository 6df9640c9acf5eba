#pragma once

#include <QByteArray>
#include <QString>

// The recordings the local stand-in of the cloud service serves, written by
// the project's own .rvd writer: one for each sample width the instruments
// record (3-byte samples as the USB-drive instruments write a lone channel,
// in groups of two; 2-byte samples of the CyUSB instrument; 32-bit words),
// and a long one of 3-byte samples on two channels.
// A served file is one of them, chosen by its name ("w24_...", "w16_..." and
// "long24_..."; 32-bit words for every other), with the name and the file id
// in its header's record-name and project fields.
namespace ServedRecordings {

bool write(const QString &folder);

// The bytes the stand-in serves for the recording `name` with file id `fileId`.
QByteArray bytes(const QString &folder, const QString &name, const QString &fileId);

} // namespace ServedRecordings

#pragma once

#include <QByteArray>

// The length a recording in the .rvd format announces for itself: its header
// length plus four bytes for every channel and sample that the acquisition
// block names. A download that arrives without a length of its own is whole
// only when it holds that many bytes.
namespace RvdLength {

// The first bytes of a file (the whole header where it is available): the
// announced length, or -1 when they are not the start of an .rvd recording.
// A head cut short announces at least the head's own length.
qint64 announced(const QByteArray &head);

} // namespace RvdLength

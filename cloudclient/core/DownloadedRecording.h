#pragma once

class QFile;

// Whether a downloaded file is a whole recording, judged by the rules
// Brantel's readers of the .rvd format follow (the same code): the file must
// open as a recording, its header must read, and it must hold every sample
// its header counts, at the sample width its header names. The list offers
// nothing but recordings, so anything else is a failed transfer, whatever
// the server said about it.
namespace DownloadedRecording {

enum class Verdict {
    Whole,
    NotRecording, // no recording's opening: an error page, an empty body
    Incomplete, // the header or the samples end early, or the header is damaged
};

// `file` is read from its start; it need not be open.
Verdict judge(QFile &file);

} // namespace DownloadedRecording

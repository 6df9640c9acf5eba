#pragma once

#include <QtGlobal>

// The percentage a download row shows. It only grows: the largest total and
// the largest received count seen so far are kept across restarts, so the
// bar never moves back. A service that sends no total leaves the total at 1.
class DownloadProgress
{
public:
    // The new bar value, or -1 when the value falls outside 0 to 100 and the
    // bar keeps what it shows.
    int update(qint64 received, qint64 total);

private:
    qint64 maxTotal = 1;
    qint64 maxReceived = 0;
};

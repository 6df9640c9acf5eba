#include "DownloadProgress.h"

int DownloadProgress::update(qint64 received, qint64 total)
{
    if (total > maxTotal)
        maxTotal = total;
    if (received > maxReceived)
        maxReceived = received;
    // Guard the product: a hostile total or count must not overflow.
    if (maxReceived > maxTotal)
        return -1;
    const qint64 value = maxReceived * 100 / maxTotal;
    return value >= 0 && value <= 100 ? int(value) : -1;
}

#include "SgioScsiTransport.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <scsi/sg.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

int transferDirection(const ScsiRequest &request)
{
    if (request.transferLength == 0)
        return SG_DXFER_NONE;
    return request.direction == ScsiDirection::In ? SG_DXFER_FROM_DEV : SG_DXFER_TO_DEV;
}

// Everything but a clean GOOD status with all data moved is a failure: the
// instrument's refusal must never pass as data.
ScsiResult judge(const sg_io_hdr_t &header, const ScsiRequest &request)
{
    if (header.host_status != 0)
        return { ScsiOutcome::TransportFailed, QStringLiteral("host status %1").arg(header.host_status) };
    if (header.status != 0 || header.masked_status != 0 || header.sb_len_wr > 0)
        return { ScsiOutcome::CheckCondition,
            QStringLiteral("SCSI status 0x%1, %2 sense bytes")
                .arg(header.status, 2, 16, QLatin1Char('0'))
                .arg(header.sb_len_wr) };
    if (header.driver_status != 0)
        return { ScsiOutcome::TransportFailed, QStringLiteral("driver status %1").arg(header.driver_status) };
    if ((header.info & SG_INFO_OK_MASK) != SG_INFO_OK)
        return { ScsiOutcome::TransportFailed, QStringLiteral("request not completed") };
    if (request.direction == ScsiDirection::In && header.resid > 0)
        return { ScsiOutcome::ShortTransfer,
            QStringLiteral("%1 of %2 bytes missing").arg(header.resid).arg(request.transferLength) };
    return {};
}

} // namespace

ScsiResult SgioScsiTransport::execute(const ScsiRequest &request)
{
    const QByteArray node = QFile::encodeName(request.devicePath);
    const int fd = ::open(node.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return { ScsiOutcome::OpenFailed, systemError(errno) };

    uint8_t cdb[sizeof request.cdb];
    std::memcpy(cdb, request.cdb, sizeof cdb);
    unsigned char sense[32] = {};
    sg_io_hdr_t header;
    std::memset(&header, 0, sizeof header);
    header.interface_id = 'S';
    header.cmd_len = sizeof cdb;
    header.cmdp = cdb;
    header.mx_sb_len = sizeof sense;
    header.sbp = sense;
    header.dxfer_direction = transferDirection(request);
    header.dxfer_len = unsigned(request.transferLength);
    header.dxferp = request.data;
    header.timeout = unsigned(request.timeoutMs);

    const int rc = ::ioctl(fd, SG_IO, &header);
    const int error = errno;
    ::close(fd);
    if (rc < 0)
        return { ScsiOutcome::TransportFailed, systemError(error) };
    return judge(header, request);
}

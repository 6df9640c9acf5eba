/*
 * Sends one request through the Linux SG_IO ioctl. execute opens the node read-write and fills an
 * sg_io_hdr_t from the request, with a local copy of the command block and a 32-byte sense buffer.
 * It runs the ioctl, closes the node, and copies the header's statuses into an SgioReply for
 * judgeSgioReply to decide. Only an open failure or a failing ioctl is decided here, from errno.
 */
#include "transport/SgioScsiTransport.h"

#include "transport/SgioReply.h"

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
    // With no data the direction is SG_DXFER_NONE, whatever the request's direction field says.
    if (request.transferLength == 0)
        return SG_DXFER_NONE;
    return request.direction == ScsiDirection::In ? SG_DXFER_FROM_DEV : SG_DXFER_TO_DEV;
}

} // namespace

ScsiResult SgioScsiTransport::execute(const ScsiRequest &request)
{
    const QByteArray node = QFile::encodeName(request.devicePath);
    // O_CLOEXEC keeps the descriptor from passing into child processes.
    const int fd = ::open(node.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // Refused access is the user's to mend (the udev rule); a missing
        // node is an unplugged instrument.
        const bool refused = error == EACCES || error == EPERM || error == EROFS;
        return { refused ? ScsiOutcome::AccessDenied : ScsiOutcome::OpenFailed, systemError(error) };
    }

    // The header takes a non-const command pointer, so the block is copied out of the const
    // request.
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
    // The sg driver takes the time-out in milliseconds, as timeoutMs holds it.
    header.timeout = unsigned(request.timeoutMs);

    const int rc = ::ioctl(fd, SG_IO, &header);
    // errno is saved before close(), which may overwrite it.
    const int error = errno;
    ::close(fd);
    if (rc < 0)
        return { error == ETIMEDOUT ? ScsiOutcome::TimedOut : ScsiOutcome::TransportFailed, systemError(error) };
    SgioReply reply;
    reply.status = header.status;
    reply.maskedStatus = header.masked_status;
    reply.hostStatus = header.host_status;
    reply.driverStatus = header.driver_status;
    reply.info = header.info;
    reply.residual = header.resid;
    // sb_len_wr is clamped to the array's size, so the copy never reads past the local sense
    // buffer.
    reply.sense
        = QByteArray(reinterpret_cast<const char *>(sense), qBound(0, int(header.sb_len_wr), int(sizeof sense)));
    reply.direction = request.direction;
    reply.transferLength = request.transferLength;
    return judgeSgioReply(reply);
}

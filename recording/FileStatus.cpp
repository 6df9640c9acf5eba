#include "FileStatus.h"

FileStatus FileStatus::failure(Kind kind, const QString &message)
{
    FileStatus status;
    status.statusKind = kind;
    status.messageText = message;
    return status;
}

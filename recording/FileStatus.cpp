#include "FileStatus.h"

FileStatus FileStatus::failure(Kind kind, const QString &message)
{
    FileStatus status;
    status.m_kind = kind;
    status.m_message = message;
    return status;
}

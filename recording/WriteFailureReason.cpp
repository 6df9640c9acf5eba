/*
 * Explains a failed write in user terms: a folder at the path itself, or a file standing where a
 * parent folder should be; otherwise the system's reason.
 */
#include "WriteFailureReason.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString writeFailureReason(const QString &path, const QString &systemReason)
{
    if (QFileInfo(path).isDir())
        return QCoreApplication::translate("WriteFailureReason", "已有同名文件夹挡住了该文件");
    // Only the nearest existing ancestor is checked.
    for (QFileInfo folder(QFileInfo(path).absolutePath()); !folder.isRoot(); folder.setFile(folder.absolutePath())) {
        if (folder.exists()) {
            if (!folder.isDir())
                return QCoreApplication::translate("WriteFailureReason", "%1 是文件，不是文件夹")
                    .arg(QDir::toNativeSeparators(folder.filePath()));
            break;
        }
    }
    return systemReason;
}

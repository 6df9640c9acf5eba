/*
 * Chooses the reason for a failed write. A folder standing at the path itself comes first. Then
 * comes the nearest existing ancestor that turns out not to be a folder. Otherwise the system's
 * text is returned unchanged.
 */
#include "WriteFailureReason.h"

#include <QDir>
#include <QFileInfo>

TranslatableText writeFailureReason(const QString &path, const QString &systemReason)
{
    if (QFileInfo(path).isDir())
        return TranslatableText(
            "WriteFailureReason", QT_TRANSLATE_NOOP("WriteFailureReason", "已有同名文件夹挡住了该文件"));
    // Walks up from the parent folder, and the first ancestor that exists ends the search. The
    // root is never tested, so a path directly under it skips the loop.
    for (QFileInfo folder(QFileInfo(path).absolutePath()); !folder.isRoot(); folder.setFile(folder.absolutePath())) {
        if (folder.exists()) {
            if (!folder.isDir())
                return TranslatableText("WriteFailureReason",
                    QT_TRANSLATE_NOOP("WriteFailureReason", "%1 是文件，不是文件夹"),
                    { QDir::toNativeSeparators(folder.filePath()) });
            break;
        }
    }
    return systemReason;
}

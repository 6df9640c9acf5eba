/*
 * Writes the report's channel pictures one by one into a folder as numbered files, in JPEG when an
 * image writer for it is offered and in PNG otherwise, and gathers the written paths and the
 * problems for the user in a SavedPictures. Each picture is written through a WholeFile that is
 * opened, filled by QImageWriter and committed; any failure brings back the file's failure text as
 * the reason.
 */
#include "ReportPictureFiles.h"

#include <WholeFile.h>

#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>

namespace ReportPictureFiles {

namespace {
// Translates in the ReportPrintDlg context, so these messages share that dialog's translations.
QString tr(const char *source)
{
    return QCoreApplication::translate("ReportPrintDlg", source);
}

// A picture cut short by a full disk is not left under its name.
bool writePicture(const QImage &image, const char *format, const QString &path, QString *reason)
{
    WholeFile file(path);
    if (file.open()) {
        QImageWriter writer(&file, format);
        if (writer.write(image) && file.commit())
            return true;
    }
    *reason = file.failure().text();
    return false;
}
} // namespace

QList<QByteArray> writableFormats()
{
    return QImageWriter::supportedImageFormats();
}

SavedPictures save(const QVector<QImage> &images, const QString &folder, const QList<QByteArray> &formats)
{
    SavedPictures saved;
    if (images.isEmpty())
        return saved;
    // Either name in the list counts as a JPEG writer.
    const bool jpeg = formats.contains("jpeg") || formats.contains("jpg");
    const char *format = jpeg ? "JPEG" : "PNG";
    const QString suffix = jpeg ? QStringLiteral(".jpg") : QStringLiteral(".png");
    if (!jpeg)
        saved.problems << tr("无法保存JPEG图片（缺少JPEG插件），图片以PNG格式保存");
    for (int i = 0; i < images.size(); ++i) {
        // Example: i = 2 with JPEG gives folder/2.jpg; names follow the image index, so a picture
        // left out leaves a gap in the numbering.
        const QString path = QDir(folder).filePath(QString::number(i) + suffix);
        QString reason;
        // With an empty folder nothing is written, and every picture is said with its path and no
        // reason.
        if (folder.isEmpty() || !writePicture(images.at(i), format, path, &reason)) {
            saved.problems << tr("无法保存图片：") + path
                    + (reason.isEmpty() ? QString() : QStringLiteral(" (") + reason + QLatin1Char(')'));
            continue;
        }
        saved.paths << path;
    }
    return saved;
}

} // namespace ReportPictureFiles

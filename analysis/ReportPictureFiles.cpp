#include "ReportPictureFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>

namespace ReportPictureFiles {

namespace {
QString tr(const char *source)
{
    return QCoreApplication::translate("ReportPrintDlg", source);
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
    const bool jpeg = formats.contains("jpeg") || formats.contains("jpg");
    const char *format = jpeg ? "JPEG" : "PNG";
    const QString suffix = jpeg ? QStringLiteral(".jpg") : QStringLiteral(".png");
    if (!jpeg)
        saved.problems << tr("无法保存JPEG图片（缺少JPEG插件），图片以PNG格式保存");
    for (int i = 0; i < images.size(); ++i) {
        const QString path = QDir(folder).filePath(QString::number(i) + suffix);
        QImageWriter writer(path, format);
        if (folder.isEmpty() || !writer.write(images.at(i))) {
            saved.problems << tr("无法保存图片：") + path;
            continue;
        }
        saved.paths << path;
    }
    return saved;
}

} // namespace ReportPictureFiles

#pragma once
// The channel pictures of a report as files that the report document and
// the word-processor document refer to: "0.jpg", "1.jpg", ... in a folder
// that the report owns, so no file of the user is ever overwritten.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

struct SavedPictures
{
    QStringList paths; // the pictures written, in order
    QStringList problems; // what went wrong, in the user's words
};

namespace ReportPictureFiles {

// The image formats this program can write.
QList<QByteArray> writableFormats();

// Writes picture i as folder/i.jpg. Without a JPEG writer the pictures go
// out as PNG and that is said once; a picture that cannot be written is
// left out and said.
SavedPictures save(
    const QVector<QImage> &images, const QString &folder, const QList<QByteArray> &formats = writableFormats());

} // namespace ReportPictureFiles

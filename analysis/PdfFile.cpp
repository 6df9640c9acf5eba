#include "PdfFile.h"

#include <WriteFailureReason.h>

#include <QCoreApplication>
#include <QPdfWriter>
#include <QSaveFile>

namespace {
bool failed(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
    return false;
}
} // namespace

bool PdfFile::write(
    const QString &path, int resolution, const std::function<bool(QPdfWriter *)> &paint, QString *reason)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(reason, writeFailureReason(path, file.errorString()).text());
    bool painted = false;
    {
        // The writer puts the end of the file out when it goes.
        QPdfWriter writer(&file);
        writer.setResolution(resolution);
        painted = paint(&writer);
    }
    if (!painted || file.error() != QFileDevice::NoError) {
        // Taken first: cancelling puts a text of its own in place of the cause.
        const QString why = file.error() != QFileDevice::NoError
            ? writeFailureReason(path, file.errorString()).text()
            : QCoreApplication::translate("PdfFile", "无法绘制PDF页面");
        file.cancelWriting();
        return failed(reason, why);
    }
    if (!file.commit())
        return failed(reason, writeFailureReason(path, file.errorString()).text());
    return true;
}

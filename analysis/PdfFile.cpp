#include "PdfFile.h"

#include <WholeFile.h>

#include <QCoreApplication>
#include <QPdfWriter>

bool PdfFile::write(
    const QString &path, int resolution, const std::function<bool(QPdfWriter *)> &paint, QString *reason)
{
    WholeFile file(path);
    bool painted = false;
    if (file.open()) {
        // The writer puts the end of the file out when it goes.
        QPdfWriter writer(&file);
        writer.setResolution(resolution);
        painted = paint(&writer);
    }
    // The writer does not look at what its writes return: the file keeps
    // the first failure, and a PDF cut short never reaches the name.
    if (painted && file.commit())
        return true;
    if (reason)
        *reason = file.failure().isEmpty() ? QCoreApplication::translate("PdfFile", "无法绘制PDF页面")
                                           : file.failure().text();
    return false;
}

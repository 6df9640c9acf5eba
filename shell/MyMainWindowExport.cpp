// Text export of the loaded recording to a file the user names.
#include "MyMainWindow.h"

#include <QFileInfo>

#include "RecordingTextExport.h"
#include "platform/BrantelPlatform.h"

void MyMainWindow::tabExport()
{
    // While a read runs the record is about to change under the export.
    if (!recordingReady())
        return;
    const QString path = BrantelPlatform::fileChooser().saveFileName(tr("保存文件"), QStringLiteral("*.txt"));
    if (path.isEmpty() || refuseWhileReading())
        return;
    TranslatableText reason;
    if (RecordingTextExport::writeFile(path, record, QFileInfo(record.filePath).fileName(), &reason))
        showOwnStatus(QT_TR_NOOP("已导出到 %1"), { path });
    else
        showOwnStatus(QT_TR_NOOP("导出失败：无法写入 %1：%2"), { path, reason });
}

// Text export of the loaded recording to a file the user names.
#include "MyMainWindow.h"

#include <QFileInfo>

#include "RecordingTextExport.h"

void MyMainWindow::tabExport()
{
    // While a read runs the record is about to change under the export.
    if (!hasRecording() || readRunning())
        return;
    const QString path = fileChooser->chooseSaveFile(tr("保存文件"), QStringLiteral("*.txt"));
    if (path.isEmpty() || readRunning())
        return;
    RecordingTextExport::writeFile(path, record, QFileInfo(record.filePath).fileName());
}

#include "platform/SystemPlatform.h"

#include "platform/MediaSoundPlayer.h"

#include <QFileDialog>
#include <QStandardPaths>

FileChooser::Choice DialogFileChooser::chooseRecording(QWidget *parent, const QString &nameFilter)
{
    QFileDialog dialog(parent, QString(), QString(), QString());
    dialog.setNameFilter(nameFilter);
    Choice choice;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return choice;
    choice.folder = dialog.directory().absolutePath();
    choice.file = dialog.selectedFiles().first();
    return choice;
}

QString DialogFileChooser::chooseSaveFile(const QString &caption, const QString &filter)
{
    return QFileDialog::getSaveFileName(nullptr, caption, QString(), filter);
}

QString DialogFileChooser::chooseFolder(QWidget *parent, const QString &caption, const QString &start)
{
    return QFileDialog::getExistingDirectory(
        parent, caption, start, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

QString SystemDocumentsFolder::path() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

std::unique_ptr<SoundPlayer> MediaSoundOutput::openPlayer()
{
    return std::make_unique<MediaSoundPlayer>();
}

/*
 * Qt-dialog and QStandardPaths versions of the file chooser, the documents folder and the sound
 * output. Each method shows a modal dialog or runs one query and returns the answer; nothing is
 * kept between calls.
 */
#include "platform/SystemPlatform.h"

#include "platform/MediaSoundPlayer.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

FileChooser::Choice DialogFileChooser::chooseRecording(QWidget *parent, const QString &nameFilter)
{
    QFileDialog dialog(parent, QString(), QString(), QString());
    dialog.setNameFilter(nameFilter);
    Choice choice;
    // Cancelling, or accepting with nothing selected, returns a default Choice with an empty
    // folder and file.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return choice;
    choice.folder = dialog.directory().absolutePath();
    choice.file = dialog.selectedFiles().first();
    return choice;
}

FileChooser::SaveChoice DialogFileChooser::chooseSaveFile(const QString &caption, const QString &filters)
{
    SaveChoice choice;
    // Cancelling leaves file empty. The dialog writes the filter the user picked into
    // choice.filter.
    choice.file = QFileDialog::getSaveFileName(nullptr, caption, QString(), filters, &choice.filter);
    return choice;
}

bool DialogFileChooser::confirmReplace(const QString &caption, const QString &path)
{
    const QString question
        = QCoreApplication::translate("DialogFileChooser", "%1 已存在，要替换它吗？").arg(QFileInfo(path).fileName());
    // No is the default button, so pressing Enter keeps the existing file.
    return QMessageBox::question(nullptr, caption, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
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
    // Each call makes a new player, so a window and a dialog can stop and start without touching
    // each other.
    return std::make_unique<MediaSoundPlayer>();
}

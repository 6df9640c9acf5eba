#pragma once
// The system's own sides of the small seams; the larger ones have files of
// their own (MediaSoundPlayer, LibreOfficeConverter, CloudClientLauncher).

#include "platform/DocumentsFolder.h"
#include "platform/FileChooser.h"
#include "platform/SoundOutput.h"

class DialogFileChooser : public FileChooser
{
public:
    Choice chooseRecording(QWidget *parent, const QString &nameFilter) override;
    SaveChoice chooseSaveFile(const QString &caption, const QString &filters) override;
    bool confirmReplace(const QString &caption, const QString &path) override;
    QString chooseFolder(QWidget *parent, const QString &caption, const QString &start) override;
};

// The platform's Documents folder.
class SystemDocumentsFolder : public DocumentsFolder
{
public:
    QString path() const override;
};

// Each player is a Qt Multimedia media player of its own.
class MediaSoundOutput : public SoundOutput
{
public:
    std::unique_ptr<SoundPlayer> openPlayer() override;
};

#pragma once
// Playback through Qt Multimedia's media player (the shared player); the
// file goes to the user's documents folder.

#include "MediaSoundPlayer.h"
#include "SoundOutput.h"

#include <QStandardPaths>

class MediaSoundOutput : public SoundOutput
{
public:
    bool isPlaying() const override { return player.isPlaying(); }
    void release() override { player.release(); }
    bool play(const QString &path, QString *error = nullptr) override { return player.play(path, error); }
    void setErrorHandler(std::function<void(const QString &)> handler) override
    {
        player.setErrorHandler(std::move(handler));
    }
    QString folder() const override { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

private:
    // Destroying the player ends any playback still running.
    MediaSoundPlayer player;
};

#pragma once
// Playback through Qt Multimedia's media player; the file goes to the
// user's documents folder.

#include "SoundOutput.h"

#include <memory>

class QMediaPlayer;

class MediaSoundOutput : public SoundOutput
{
public:
    MediaSoundOutput();
    ~MediaSoundOutput() override;

    bool isPlaying() const override;
    void release() override;
    void play(const QString &path) override;
    QString folder() const override;

private:
    // Destroying the player ends any playback still running.
    std::unique_ptr<QMediaPlayer> m_player;
};

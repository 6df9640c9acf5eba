#pragma once

#include <QString>

class QMediaPlayer;

// Plays a sound file through the speakers. The program uses the main
// window's media player; tests record what would have been played.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual bool isPlaying() const = 0;
    // Lets go of the current file so that it can be rewritten.
    virtual void release() = 0;
    virtual void play(const QString &path) = 0;
};

class MediaSoundPlayer : public SoundPlayer
{
public:
    explicit MediaSoundPlayer(QMediaPlayer *player) : player(player) {}
    bool isPlaying() const override;
    void release() override;
    void play(const QString &path) override;

private:
    QMediaPlayer *player;
};

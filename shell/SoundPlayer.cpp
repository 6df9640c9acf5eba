/*
 * Passes each SoundPlayer call on to the QMediaPlayer given at construction; that player is never
 * deleted here.
 */
#include "SoundPlayer.h"

#include <QMediaContent>
#include <QMediaPlayer>
#include <QUrl>

bool MediaSoundPlayer::isPlaying() const
{
    return player->state() == QMediaPlayer::PlayingState;
}

void MediaSoundPlayer::release()
{
    // Swapping in an empty local-file URL takes the previous file away from the player.
    player->setMedia(QMediaContent(QUrl::fromLocalFile(QString())));
}

void MediaSoundPlayer::play(const QString &path)
{
    player->setMedia(QMediaContent(QUrl::fromLocalFile(path)));
    // Sets the volume to full before every play.
    player->setVolume(100);
    player->play();
}

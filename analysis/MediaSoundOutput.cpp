/*
 * Wraps one QMediaPlayer that lives as long as the object. play loads a local file, sets full
 * volume and starts it. release swaps in an empty local URL so the player drops the previous file.
 */
#include "MediaSoundOutput.h"

#include <QMediaContent>
#include <QMediaPlayer>
#include <QStandardPaths>
#include <QUrl>

MediaSoundOutput::MediaSoundOutput()
    : m_player(std::make_unique<QMediaPlayer>())
{
}

MediaSoundOutput::~MediaSoundOutput() = default;

bool MediaSoundOutput::isPlaying() const
{
    return m_player->state() == QMediaPlayer::PlayingState;
}

void MediaSoundOutput::release()
{
    m_player->setMedia(QMediaContent(QUrl::fromLocalFile(QString())));
}

void MediaSoundOutput::play(const QString &path)
{
    m_player->setMedia(QMediaContent(QUrl::fromLocalFile(path)));
    m_player->setVolume(100);
    m_player->play();
}

QString MediaSoundOutput::folder() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

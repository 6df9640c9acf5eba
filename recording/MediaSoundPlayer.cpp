/*
 * Plays a sound file through a QMediaPlayer that is either created and owned here or borrowed from
 * the caller. Failures come back as translated messages from play, or through a handler kept in a
 * shared slot that the error connection captures. Before any media is set, play checks that a back
 * end and an audio output exist.
 */
#include "MediaSoundPlayer.h"

#include <QAudioDeviceInfo>
#include <QCoreApplication>
#include <QMediaContent>
#include <QMediaPlayer>
#include <QUrl>

MediaSoundPlayer::MediaSoundPlayer(QMediaPlayer *borrowed)
    : ownPlayer(borrowed ? nullptr : new QMediaPlayer)
    , player(borrowed ? borrowed : ownPlayer.get())
    , errorHandler(std::make_shared<std::function<void(const QString &)>>())
{
    // The handler is shared with the connection, which may outlive a
    // borrowed player's user by nothing but stays safe if it does.
    auto handler = errorHandler;
    QMediaPlayer *watched = player;
    QObject::connect(player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), player,
        [handler, watched](QMediaPlayer::Error) {
            if (*handler)
                (*handler)(watched->errorString());
        });
}

MediaSoundPlayer::~MediaSoundPlayer()
{
    // A borrowed player and its connection outlive this object, so emptying the slot makes later
    // errors do nothing.
    if (!ownPlayer)
        *errorHandler = nullptr;
}

bool MediaSoundPlayer::isPlaying() const
{
    return player->state() == QMediaPlayer::PlayingState;
}

void MediaSoundPlayer::release()
{
    // An empty local-file URL replaces the media, so the player lets go of the last file.
    player->setMedia(QMediaContent(QUrl::fromLocalFile(QString())));
}

bool MediaSoundPlayer::play(const QString &path, QString *error)
{
    // Without a multimedia back end (Qt's plug-in and GStreamer) the player
    // accepts every call and plays nothing.
    if (!player->isAvailable()) {
        if (error)
            *error = QCoreApplication::translate("MediaSoundPlayer", "没有安装媒体播放组件（GStreamer）");
        return false;
    }
    const QString problem = outputProblem();
    if (!problem.isEmpty()) {
        if (error)
            *error = problem;
        return false;
    }
    player->setMedia(QMediaContent(QUrl::fromLocalFile(path)));
    player->setVolume(100);
    player->play();
    // Only errors already raised by setMedia or play show here; later ones reach the handler.
    if (player->error() != QMediaPlayer::NoError) {
        if (error)
            *error = player->errorString();
        return false;
    }
    return true;
}

void MediaSoundPlayer::setErrorHandler(std::function<void(const QString &)> handler)
{
    *errorHandler = std::move(handler);
}

QString MediaSoundPlayer::outputProblem()
{
    if (!QAudioDeviceInfo::defaultOutputDevice().isNull())
        return QString();
    return QCoreApplication::translate("MediaSoundPlayer", "没有可用的声音输出（声音服务没有运行，或没有声卡）");
}

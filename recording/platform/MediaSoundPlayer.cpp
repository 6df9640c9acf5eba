/*
 * Plays one file at a time through a QMediaPlayer it owns. play() checks that a multimedia back
 * end is present, then that a default audio output exists, and gives back a translatable reason if
 * either is missing; only then does it load the file, start it and look for an error raised at
 * once. Errors the player raises later reach errorHandler through the connection made in the
 * constructor. release() loads empty media so that the old file is no longer held.
 */
#include "platform/MediaSoundPlayer.h"

#include <QAudioDeviceInfo>
#include <QMediaContent>
#include <QMediaPlayer>
#include <QUrl>

MediaSoundPlayer::MediaSoundPlayer()
    : player(new QMediaPlayer)
{
    // The connection goes with the media player, which goes with this.
    QObject::connect(player.get(), QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), player.get(),
        [this](QMediaPlayer::Error) {
            // The handler is looked up at each error, so it may be set after construction,
            // replaced, or never set.
            if (errorHandler)
                errorHandler(player->errorString());
        });
}

MediaSoundPlayer::~MediaSoundPlayer() = default;

bool MediaSoundPlayer::isPlaying() const
{
    return player->state() == QMediaPlayer::PlayingState;
}

void MediaSoundPlayer::release()
{
    // Empty media replaces the current file, so the player stops holding it and the caller can
    // rewrite it.
    player->setMedia(QMediaContent(QUrl::fromLocalFile(QString())));
}

bool MediaSoundPlayer::play(const QString &path, TranslatableText *error)
{
    // Without a multimedia back end (Qt's plug-in and GStreamer) the player
    // accepts every call and plays nothing.
    if (!player->isAvailable()) {
        if (error)
            *error = TranslatableText(
                "MediaSoundPlayer", QT_TRANSLATE_NOOP("MediaSoundPlayer", "没有安装媒体播放组件（GStreamer）"));
        return false;
    }
    const TranslatableText problem = outputProblem();
    if (!problem.isEmpty()) {
        if (error)
            *error = problem;
        return false;
    }
    player->setMedia(QMediaContent(QUrl::fromLocalFile(path)));
    player->setVolume(100);
    player->play();
    // This only catches an error raised while setMedia or play() ran; later failures go to the
    // handler.
    if (player->error() != QMediaPlayer::NoError) {
        if (error)
            *error = player->errorString();
        return false;
    }
    return true;
}

void MediaSoundPlayer::setErrorHandler(std::function<void(const QString &)> handler)
{
    errorHandler = std::move(handler);
}

TranslatableText MediaSoundPlayer::outputProblem()
{
    if (!QAudioDeviceInfo::defaultOutputDevice().isNull())
        return TranslatableText();
    return TranslatableText("MediaSoundPlayer",
        QT_TRANSLATE_NOOP("MediaSoundPlayer", "没有可用的声音输出（声音服务没有运行，或没有声卡）"));
}

// Playback of the fourth channel (the first measuring point's sound
// pressure): written as "sound.wav" in the Documents folder and played.
#include "MyMainWindow.h"

#include <QDir>

#include "PcmWav.h"
#include "platform/BrantelPlatform.h"
#include "platform/DocumentsFolder.h"

namespace {
const int soundChannel = 3;
}

void MyMainWindow::tabCH4Voice()
{
    if (!recordingReady())
        return;
    if (soundPlayer->isPlaying())
        return;
    // A recording with fewer channels has no such channel; its slot may hold
    // nothing or an earlier recording's samples.
    if (record.header.channelCount <= soundChannel || record.samples[soundChannel] == nullptr) {
        showOwnStatus(QT_TR_NOOP("该记录没有第4通道，无法播放"));
        return;
    }
    soundPlayer->release();
    const QString folder = BrantelPlatform::documentsFolder().path();
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/sound.wav");
    const QVector<qint16> pcm = PcmWav::scaledSamples(record.samples[soundChannel], record.samplesPerChannel());
    TranslatableText writeError;
    // An older "sound.wav" must not be played in place of this recording's.
    if (!PcmWav::writeFile(path, PcmWav::fileBytes(pcm, record.header.sampleRate()), &writeError)) {
        showOwnStatus(QT_TR_NOOP("无法写入 %1：%2"), { path, writeError });
        return;
    }
    TranslatableText error;
    if (!soundPlayer->play(path, &error)) {
        showOwnStatus(QT_TR_NOOP("无法播放：%1"), { error });
        return;
    }
    showOwnStatus(QT_TR_NOOP("正在播放 %1"), { path });
}

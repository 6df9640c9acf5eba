// Playback of the fourth channel (the first measuring point's sound
// pressure): written as "sound.wav" in the Documents folder and played.
#include "MyMainWindow.h"

#include <QDir>

#include "SoundWavFile.h"

namespace {
const int soundChannel = 3;
}

void MyMainWindow::tabCH4Voice()
{
    if (!hasRecording() || readRunning())
        return;
    if (soundPlayer->isPlaying())
        return;
    // A recording with fewer channels has no such channel; its slot may hold
    // nothing or an earlier recording's samples.
    if (record.header.channelCount <= soundChannel || record.samples[soundChannel] == nullptr)
        return;
    soundPlayer->release();
    QDir().mkpath(documentsFolder->path());
    const QString path = documentsFolder->path() + QStringLiteral("/sound.wav");
    // A file that cannot be written is not reported; the player then finds
    // nothing new to play.
    SoundWavFile::write(path, record.samples[soundChannel], record.samplesPerChannel(), record.header.sampleRate());
    soundPlayer->play(path);
}

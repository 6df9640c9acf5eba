#pragma once

#include <QObject>

class TestSoundLevelDlg : public QObject
{
    Q_OBJECT

private slots:
    void soundLevelChannelsAndLines();

    // A largest magnitude of 1 Pa: 0.5 -> 16383, -1 -> -32767, 0.25 -> 8191.
    void playbackWritesTheFileOnceWhilePlaying();

    void silentChannelIsNotPlayed();
    void playbackOutcomeIsSaid();
};

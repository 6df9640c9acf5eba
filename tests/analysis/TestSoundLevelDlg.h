#pragma once

#include <QObject>

class TestSoundLevelDlg : public QObject
{
    Q_OBJECT

private slots:
    void soundLevelChannelsAndLines();
    // English puts a space before the level and a narrow colon after the channel.
    void englishLinesAreSpacedAsEnglish();

    // A largest magnitude of 1 Pa: 0.5 -> 16383, -1 -> -32767, 0.25 -> 8191.
    void playbackWritesTheFileOnceWhilePlaying();

    void silentChannelIsNotPlayed();
    void playbackOutcomeIsSaid();
};

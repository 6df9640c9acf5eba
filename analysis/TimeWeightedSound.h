#pragma once
// The A-weighted, Fast time-weighted sound level of sound channel N1 or N2 of
// the loaded recording, as the reading thread computed it, and playback of
// the channel's pressure through "Timesound.wav" in the documents folder.

#include "AnalysisDialogFrame.h"
#include "platform/SoundOutput.h"

#include <memory>

namespace Ui {
class TimeWeightedSound;
}

class TimeWeightedSound : public AnalysisDialogFrame
{
    Q_OBJECT

public:
    static constexpr const char *kSoundFileName = "Timesound.wav";

    // The record is only read; it must outlive the dialog. The dialog plays
    // through a player of its own, opened from the platform's sound output.
    explicit TimeWeightedSound(TRecordData *record, QWidget *parent = nullptr);
    ~TimeWeightedSound() override;

private slots:
    void on_comboBox_currentIndexChanged(int index);
    void on_BtnPlay_clicked();

private:
    QString rangeMessage() const override;
    int soundChannel() const;
    QString channelText() const;
    void analyse();

    Ui::TimeWeightedSound *ui;
    std::unique_ptr<SoundPlayer> soundPlayer;
};

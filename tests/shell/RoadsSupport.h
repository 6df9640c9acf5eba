#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include "../common/FixedDocumentsFolder.h"
#include "platform/FileChooser.h"
#include "platform/SoundOutput.h"

class MyMainWindow;

// Answers the window's file dialogs from prepared answers.
class ScriptedFileChooser : public FileChooser
{
public:
    QList<Choice> openAnswers;
    QStringList saveAnswers;
    // The filter each save answer leaves chosen (none: the first offered).
    QStringList saveFilterAnswers;
    int openAsked = 0;
    int saveAsked = 0;
    QString askedFilters;
    bool replaceAnswer = false;
    QStringList replaceAsked;

    Choice chooseRecording(QWidget *, const QString &) override;
    SaveChoice chooseSaveFile(const QString &, const QString &filters) override;
    bool confirmReplace(const QString &, const QString &path) override;
};

// Remembers what the window asked its player to play.
class RecordingSoundOutput : public SoundOutput
{
public:
    bool playing = false;
    int releases = 0;
    QStringList played;

    bool isPlaying() const { return playing; }
    void release() { ++releases; }
    // Set to make the next plays fail as a missing back end would.
    TranslatableText failure;
    bool play(const QString &path, TranslatableText *error)
    {
        if (!failure.isEmpty()) {
            if (error)
                *error = failure;
            return false;
        }
        played << path;
        return true;
    }
    // What the window listens with; a test calls it as the player would.
    std::function<void(const QString &)> errorHandler;

    std::unique_ptr<SoundPlayer> openPlayer() override;
};

// Recordings written by the program's own .rvd writer, with values known to
// the tests.
namespace RoadRecordings {

struct RecordingPlan
{
    QString device;
    int channels = 4;
    int samples = 1000;
    double rate = 1000.0;
    double preTriggerUs = 0.0;
};

// Vibration channel c (not a fourth one) is a sine of amplitude
// vibrationPeak(c) cm/s at vibrationHz(c); the fourth channels carry a sine
// of soundPeak(c) Pa at 100 Hz. Channel names are X1 Y1 Z1 N1 X2 ...
double vibrationPeak(int channel);
double vibrationHz(int channel);
double soundPeak(int channel);
QString channelName(int channel);
double value(int channel, int sample, double rate);

bool writeRvd(const QString &path, const RecordingPlan &plan);
// A two-channel B2S file (not read by the file roads).
bool writeB2s(const QString &path);
// An .rvd cut off inside its header.
bool writeDamagedRvd(const QString &path);

} // namespace RoadRecordings

// Waits for the window's read to end (true when it ended in time).
bool waitForRead(MyMainWindow &window, int timeoutMs = 20000);

// Ticks entry `entry` of the choice menu at `menu` and tells the button that
// shows the menu, as a user's pick does; false when no button shows it.
bool pickChoice(MyMainWindow &window, int menu, int entry);

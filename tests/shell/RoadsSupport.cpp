/*
 * Implements the test doubles and the recording helpers behind the file-road tests.
 * ScriptedFileChooser answers each dialog from queues that it pops in order, and counts the
 * questions it gets. RecordingSoundOutput gives the window a RecordedPlayer that forwards every
 * call back to it, so tests read what was played, and how often it was released, from the output
 * itself. RoadRecordings writes recordings through the program's FileTool from closed formulas, so
 * a test can compare values read back with value(). waitForRead and pickChoice drive the window
 * the way a user would.
 */
#include "RoadsSupport.h"

#include <QAction>
#include <QFile>
#include <QToolButton>
#include <QtTest>

#include <cmath>

#include "B2sBytes.h"
#include "FileTool.h"
#include "MyMainWindow.h"
#include "MyMenuManage.h"
#include "SyntheticSource.h"

FileChooser::Choice ScriptedFileChooser::chooseRecording(QWidget *, const QString &)
{
    ++openAsked;
    // Once the queue is empty, every further ask gets a default Choice.
    return openAnswers.isEmpty() ? Choice() : openAnswers.takeFirst();
}

FileChooser::SaveChoice ScriptedFileChooser::chooseSaveFile(const QString &, const QString &filters)
{
    ++saveAsked;
    askedFilters = filters;
    SaveChoice choice;
    // The file and filter queues are popped independently, so a filter answer goes with the save
    // answer at the same position.
    choice.file = saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    choice.filter = saveFilterAnswers.isEmpty() ? QString() : saveFilterAnswers.takeFirst();
    return choice;
}

bool ScriptedFileChooser::confirmReplace(const QString &, const QString &path)
{
    replaceAsked << path;
    // Every ask gets the same answer; the path is kept so tests can check what was asked.
    return replaceAnswer;
}

namespace {
// The window's player: every call goes to the output that remembers it.
class RecordedPlayer : public SoundPlayer
{
public:
    explicit RecordedPlayer(RecordingSoundOutput *output)
        : output(output)
    {
    }
    bool isPlaying() const override { return output->isPlaying(); }
    void release() override { output->release(); }
    bool play(const QString &path, TranslatableText *error) override { return output->play(path, error); }
    void setErrorHandler(std::function<void(const QString &)> handler) override
    {
        // The handler is stored on the output, so a test can call it later as a failing player
        // would.
        output->errorHandler = std::move(handler);
    }

private:
    RecordingSoundOutput *output;
};
} // namespace

std::unique_ptr<SoundPlayer> RecordingSoundOutput::openPlayer()
{
    return std::make_unique<RecordedPlayer>(this);
}

namespace RoadRecordings {

double vibrationPeak(int channel)
{
    // Example: channel 2 has peak 0.5 + 0.5 = 1.0.
    return 0.5 + 0.25 * channel;
}

double vibrationHz(int channel)
{
    // Example: channel 2 runs at 20 + 20 = 40 Hz.
    return 20.0 + 10.0 * channel;
}

double soundPeak(int channel)
{
    // Example: channel 3 has a peak of 43.
    return 40.0 + channel;
}

QString channelName(int channel)
{
    static const char *const axes[] = { "X", "Y", "Z", "N" };
    // Example: channel 5 gives axes[1] = "Y" and 5/4 + 1 = 2, so "Y2".
    return QStringLiteral("%1%2").arg(QLatin1String(axes[channel % 4])).arg(channel / 4 + 1);
}

double value(int channel, int sample, double rate)
{
    // t is in seconds, so with rate 1000 sample 250 is at 0.25 s.
    const double t = sample / rate;
    // Channels 3, 7, 11 and so on are the sound channels.
    if (channel % 4 == 3)
        return soundPeak(channel) * std::sin(2 * M_PI * 100.0 * t);
    return vibrationPeak(channel) * std::sin(2 * M_PI * vibrationHz(channel) * t);
}

bool writeRvd(const QString &path, const RecordingPlan &plan)
{
    QVector<SyntheticSource::Channel> channels;
    for (int c = 0; c < plan.channels; ++c) {
        SyntheticSource::Channel channel;
        channel.name = channelName(c);
        // Sound channels get sensitivity 0.05 and unit Pa; vibration channels keep the Channel
        // defaults.
        if (c % 4 == 3) {
            channel.sensitivity = 0.05;
            channel.unit = QStringLiteral("Pa");
        }
        channels.append(channel);
    }
    SyntheticSource source(plan.device, plan.rate, plan.samples, channels);
    source.setPreTriggerMicroseconds(plan.preTriggerUs);
    for (int c = 0; c < plan.channels; ++c) {
        QVector<double> values(plan.samples);
        for (int k = 0; k < plan.samples; ++k)
            values[k] = value(c, k, plan.rate);
        source.setValues(c, values);
    }
    FileTool tool;
    tool.setDevice(&source);
    tool.setSaveFileName(path);
    // FileTool::save returns 0 on success.
    return tool.save() == 0;
}

bool writeB2s(const QString &path)
{
    B2sBytes b2s;
    // 64 frames of opposite values: frame k = 3 is (30, -30).
    for (int k = 0; k < 64; ++k)
        b2s.frames.append(qMakePair(qint32(k * 10), qint32(-k * 10)));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(b2s.build()) > 0;
}

bool writeDamagedRvd(const QString &path)
{
    // A whole recording is written beside the target, read back, removed, and only its first 200
    // bytes are kept at path.
    const QString whole = path + QStringLiteral(".whole.rvd");
    RecordingPlan plan;
    plan.device = QStringLiteral("damaged");
    if (!writeRvd(whole, plan))
        return false;
    QFile source(whole);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    source.close();
    QFile::remove(whole);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes.left(200)) > 0;
}

} // namespace RoadRecordings

bool waitForRead(MyMainWindow &window, int timeoutMs)
{
    // qWaitFor keeps processing events while it polls, so the read can finish; it returns false
    // once timeoutMs has passed.
    return QTest::qWaitFor([&] { return !window.reader()->isBusy(); }, timeoutMs);
}

bool pickChoice(MyMainWindow &window, int menu, int entry)
{
    MyMenuManage *manager = window.choiceMenus().at(menu);
    // value() gives null for an entry out of range, so the function returns false.
    QAction *action = manager->actionList().value(entry);
    if (!action)
        return false;
    // The action is checked before the signal, so whatever handles it sees the picked entry as
    // checked; only the first button that shows this menu is told.
    action->setChecked(true);
    for (QToolButton *button : window.findChildren<QToolButton *>()) {
        if (button->menu() == manager->menu()) {
            emit button->triggered(action);
            return true;
        }
    }
    return false;
}

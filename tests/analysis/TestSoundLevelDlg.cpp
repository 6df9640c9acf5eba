/*
 * Tests TimeWeightedSound, the sound-level dialog, over record fixtures: the channels its combo
 * box lists, its y range and end spin box, its text lines and print info, English spacing, and how
 * the play button writes a WAV file and reports the outcome. Each test builds a FakeSoundState and
 * a FakeSound bound to a folder before constructing the dialog. It then reads the fake player's
 * effects back from that state.
 */
#include "TestSoundLevelDlg.h"

#include "DialogTestHelpers.h"
#include "TimeWeightedSound.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace DialogTest;

void TestSoundLevelDlg::soundLevelChannelsAndLines()
{
    FakeSoundState state;
    auto four = RecordFixture::make(4, 100, 1000.0);
    const FakeSound onlyN1Sound(&state, QDir::tempPath());
    TimeWeightedSound onlyN1(four.get());
    // A four-channel record with nothing filled still lists N1 alone. In these fixtures index 3
    // shows as N1 and index 7 as N2.
    QCOMPARE(comboItems(onlyN1), QStringList({ "N1" }));

    auto record = RecordFixture::make(8, 1500, 1000.0);
    // A ramp from 40 dB at k = 0 to 95 dB at k = 1499 on N1, while N2 stays flat at 70 dB.
    RecordFixture::fill(record->soundLevel[3], 1500, [](int k) { return 40.0 + 55.0 * k / 1499.0; });
    RecordFixture::fill(record->soundLevel[7], 1500, [](int) { return 70.0; });
    record->soundValues[3].maxDbA = 93.6;
    record->soundValues[7].maxDbA = 70.2;
    const FakeSound dialogSound(&state, QDir::tempPath());
    TimeWeightedSound dialog(record.get());
    QCOMPARE(comboItems(dialog), QStringList({ "N1", "N2" }));
    const auto range = yRange(dialog);
    // The expected range of 30 to 105 is 10 below the ramp's lowest value, 40, and 10 above its
    // highest, 95.
    QVERIFY(std::fabs(range.first - 30.0) < 1e-9 && std::fabs(range.second - 105.0) < 1e-9);
    // The end spin box starts at the sample count, 1500.
    QCOMPARE(dialog.findChild<QSpinBox *>("spinBox_end")->value(), 1500);
    auto *combo = dialog.findChild<QComboBox *>("comboBox");
    // Switching to N2 and back to N1 appends one block per channel shown, giving three blocks.
    // Maxima are rounded: 93.6 becomes 94 and 70.2 becomes 70.
    combo->setCurrentIndex(1);
    combo->setCurrentIndex(0);
    QCOMPARE(textLines(dialog),
        QStringList({ "***声音A计权***", "N1通道：", "最大A计权声级94dB(A)", "***声音A计权***", "N2通道：",
            "最大A计权声级70dB(A)", "***声音A计权***", "N1通道：", "最大A计权声级94dB(A)" }));
    // The print info follows the channel that is current again, N1.
    QCOMPARE(dialog.printInfo().title, QString("N1通道A计权声级"));
    QCOMPARE(dialog.printInfo().value1, QString("快速A计权声级"));
    QCOMPARE(dialog.printInfo().caption3, QString());
}

void TestSoundLevelDlg::englishLinesAreSpacedAsEnglish()
{
    // Held for the whole test so the dialog built below gives English texts; 109.4 is expected as
    // 109.
    const EnglishCatalogue english(true);
    FakeSoundState state;
    auto record = RecordFixture::make(4, 100, 1000.0);
    record->soundValues[3].maxDbA = 109.4;
    const FakeSound dialogSound(&state, QDir::tempPath());
    TimeWeightedSound dialog(record.get());
    QCOMPARE(textLines(dialog),
        QStringList({ "Voice A weighting", "N1 Channel:", "Maximum A weighted sound level 109dB(A)" }));
    QCOMPARE(dialog.windowTitle(), QString("Sound Level"));
}

void TestSoundLevelDlg::playbackWritesTheFileOnceWhilePlaying()
{
    QTemporaryDir folder;
    FakeSoundState state;
    // Four samples at 51200.7 Hz. The rate field at byte 24 of the WAV header is expected to hold
    // 51200, with the fraction dropped.
    auto record = RecordFixture::make(4, 4, 51200.7);
    const double pressure[4] = { 0.5, -1.0, 0.25, 0.0 };
    RecordFixture::fill(record->samples[3], 4, [&pressure](int k) { return pressure[k]; });
    const QString documents = folder.filePath("Documents");
    const FakeSound dialogSound(&state, documents);
    TimeWeightedSound dialog(record.get());
    dialog.findChild<QPushButton *>("BtnPlay")->click();
    const QString path = documents + "/Timesound.wav";
    QCOMPARE(state.played, QStringList({ path }));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    // A 44-byte header plus four 16-bit samples of 2 bytes each.
    QCOMPARE(bytes.size(), 44 + 8);
    QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 24), 51200u);
    // Fractions are dropped: 0.5 × 32767 = 16383.5 gives 16383, and 0.25 × 32767 = 8191.75 gives
    // 8191.
    QCOMPARE(qFromLittleEndian<qint16>(bytes.constData() + 44), qint16(16383));
    QCOMPARE(qFromLittleEndian<qint16>(bytes.constData() + 46), qint16(-32767));
    QCOMPARE(qFromLittleEndian<qint16>(bytes.constData() + 48), qint16(8191));

    // While playing, a press neither rewrites the file nor plays again.
    record->samples[3][0] = -2.0;
    dialog.findChild<QPushButton *>("BtnPlay")->click();
    QCOMPARE(state.played.size(), 1);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
    file.close();

    // After the end it is written anew from the current samples.
    state.playing = false;
    dialog.findChild<QPushButton *>("BtnPlay")->click();
    QCOMPARE(state.played.size(), 2);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The new first sample, −2.0, is now the largest magnitude, so it scales to −2 / 2 × 32767 =
    // −32767.
    QCOMPARE(qFromLittleEndian<qint16>(file.readAll().constData() + 44), qint16(-32767));
}

void TestSoundLevelDlg::silentChannelIsNotPlayed()
{
    QTemporaryDir folder;
    FakeSoundState state;
    // Samples are left unfilled, so channel N1 holds no sound to play.
    auto record = RecordFixture::make(4, 100, 1000.0);
    const FakeSound dialogSound(&state, folder.path());
    TimeWeightedSound dialog(record.get());
    dialog.findChild<QPushButton *>("BtnPlay")->click();
    QVERIFY(state.played.isEmpty());
    // Refusing to play also means no sound file is written.
    QVERIFY(!QFile::exists(folder.filePath("Timesound.wav")));
    QCOMPARE(textLines(dialog).last(), QString("该通道没有声音，无法播放"));
}

void TestSoundLevelDlg::playbackOutcomeIsSaid()
{
    QTemporaryDir folder;
    FakeSoundState state;
    auto record = RecordFixture::make(4, 100, 1000.0);
    // Alternating ±1 Pa samples, so the channel is never silent.
    RecordFixture::fill(record->samples[3], 100, [](int k) { return k % 2 ? 1.0 : -1.0; });
    const FakeSound dialogSound(&state, folder.path());
    TimeWeightedSound dialog(record.get());
    auto *play = dialog.findChild<QPushButton *>("BtnPlay");
    const QString path = folder.filePath("Timesound.wav");

    // The start is said, and a failure the player meets later replaces it.
    play->click();
    QCOMPARE(textLines(dialog).last(), QString("正在播放 ") + path);
    // The fake keeps the error handler the dialog registered. Calling it stands for a failure
    // reported after playback began.
    QVERIFY(state.errorHandler);
    state.errorHandler("no sound server");
    QCOMPARE(textLines(dialog).last(), QString("无法播放：no sound server"));

    // A player that cannot start says why, and nothing plays.
    state.playing = false;
    state.played.clear();
    // A set failure makes the fake player refuse to start.
    state.failure = "no sound output";
    play->click();
    QVERIFY(state.played.isEmpty());
    QCOMPARE(textLines(dialog).last(), QString("无法播放：no sound output"));

    // A sound file that cannot be written says why, and nothing plays.
    state.failure.clear();
    // A folder at the file's path keeps the WAV from being written.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkdir(path));
    play->click();
    QVERIFY(state.played.isEmpty());
    QCOMPARE(textLines(dialog).last(), QString("无法写入声音文件：%1：已有同名文件夹挡住了该文件").arg(path));
}

/*
 * Shows the peak and main frequency of the recording's first vibration channels and writes a
 * verdict on them for the chosen structure type. channelsToJudge turns the record's header and
 * per-channel values into AssessedChannel entries. showValues fills the fields from them once, at
 * construction. assess passes them with both combo choices to safetyAssessmentLines. A change of
 * either combo clears the text box and assesses again.
 */
#include "SafeAssessDlg.h"
#include "ui_SafeAssessDlg.h"

#include "OneLineName.h"
#include "TRecordData.h"

#include <algorithm>

namespace {
// Channel positions beyond these hold no vibration axes the dialog judges.
constexpr int kAssessedPositions = 8;

QString valueText(double value)
{
    // Six significant digits, fixed or scientific as the value needs: 12.3456789 gives "12.3457".
    return QString::number(value, 'g', 6);
}
} // namespace

SafeAssessDlg::SafeAssessDlg(TRecordData *record, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SafeAssessDlg)
    , shownRecord(record)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    showValues();
}

SafeAssessDlg::~SafeAssessDlg()
{
    delete ui;
}

QVector<AssessedChannel> SafeAssessDlg::channelsToJudge() const
{
    QVector<AssessedChannel> channels;
    if (!shownRecord)
        return channels;
    // Bounded by the header's count, the assessed positions and the size of the values array, so
    // values[position] below stays in range; a header of 5 channels gives 5.
    const int count = std::min({ int(shownRecord->header.channelCount), kAssessedPositions, TRecordData::kMaxChannels });
    for (int position = 0; position < count; ++position) {
        const ChannelValues &values = shownRecord->values[position];
        AssessedChannel channel;
        channel.name = oneLineName(shownRecord->header.channelName(position));
        channel.peak = values.peak;
        channel.fftFrequency = values.fftMainHz;
        channel.halfWaveFrequency = values.halfWaveHz;
        channels << channel;
    }
    return channels;
}

void SafeAssessDlg::showValues()
{
    // Hidden first, so a recording with fewer than six channels leaves the second point's labels
    // and fields hidden.
    QWidget *secondPoint[] = { ui->label5, ui->label6, ui->label7, ui->lineEdit5, ui->lineEdit6, ui->lineEdit7,
        ui->lineEdit15, ui->lineEdit16, ui->lineEdit17 };
    for (QWidget *widget : secondPoint)
        widget->hide();

    const QVector<AssessedChannel> channels = channelsToJudge();
    const bool halfWave = ui->comboBox_2->currentIndex() != 0;
    // Index 3 is the sound channel position and has no field; indexes 4 to 6 fill the second
    // point's fields.
    QLineEdit *peakFields[]
        = { ui->lineEdit1, ui->lineEdit2, ui->lineEdit3, nullptr, ui->lineEdit5, ui->lineEdit6, ui->lineEdit7 };
    QLineEdit *frequencyFields[]
        = { ui->lineEdit11, ui->lineEdit12, ui->lineEdit13, nullptr, ui->lineEdit15, ui->lineEdit16, ui->lineEdit17 };
    // The second measuring point is shown from six channels on.
    const int shown = channels.size() >= 6 ? 7 : 3;
    // With five channels shown is 3, so only positions 0 to 2 are written; with eight, positions 0
    // to 6 except 3 are written, and position 7 is never shown.
    for (int position = 0; position < shown && position < channels.size(); ++position) {
        if (!peakFields[position])
            continue;
        const AssessedChannel &channel = channels.at(position);
        peakFields[position]->setText(valueText(channel.peak));
        frequencyFields[position]->setText(valueText(halfWave ? channel.halfWaveFrequency : channel.fftFrequency));
    }
    if (channels.size() >= 6) {
        for (QWidget *widget : secondPoint)
            widget->show();
    }
}

void SafeAssessDlg::assess()
{
    if (!shownRecord)
        return;
    // The samples are judged in the unit they were read in: the unit menu can
    // change (or be reset by a language switch) without the samples changing.
    const QStringList lines = safetyAssessmentLines(channelsToJudge(), ui->comboBox->currentIndex(),
        ui->comboBox_2->currentIndex(), shownRecord->loadedVelocityUnit);
    // Appended under what the box already holds; both slots clear it before calling here.
    for (const QString &line : lines)
        ui->textEdit->append(line);
}

void SafeAssessDlg::on_comboBox_currentIndexChanged(int)
{
    // Cleared so the box holds only the verdict for the current structure type and frequency
    // measure.
    ui->textEdit->clear();
    assess();
}

void SafeAssessDlg::on_comboBox_2_currentIndexChanged(int)
{
    ui->textEdit->clear();
    assess();
}

/*
 * Collects the report settings: the header texts, the channel boxes that the recording's channel
 * count allows, and the assessment choices, which OK copies into info. The time field is filled
 * from the record's stamp when the dialog is made. Which of the eight boxes show follows
 * channelOffered, and only boxes that are both shown and ticked reach info.channels.
 */
#include "ReportSetDlg.h"
#include "ui_ReportSetDlg.h"

#include <TRecordData.h>

#include "TallComboPopup.h"

namespace {
constexpr int kBoxCount = 8;
} // namespace

ReportSetDlg::ReportSetDlg(TRecordData *record, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ReportSetDlg)
    , shownRecord(record)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    // Both assessment combo boxes get the tall popup and a width that fits their longest item.
    for (QComboBox *combo : { ui->comboBox_assessMode, ui->comboBox_FreqMode }) {
        TallComboPopup::apply(combo);
        TallComboPopup::widenToItems(combo);
    }
    if (shownRecord)
        ui->Edit_time->setText(timeFromStamp(shownRecord->header.dateTimeText()));
    showChannelBoxes();
}

ReportSetDlg::~ReportSetDlg()
{
    delete ui;
}

QString ReportSetDlg::timeFromStamp(const QString &stamp)
{
    // Minutes need the twelfth character, so a shorter stamp leaves the field empty rather than
    // filled in part.
    if (stamp.size() <= 11)
        return QString();
    // Example: "201903151430" gives "2019.03.15 14:30"; any characters after the twelfth are
    // ignored.
    return stamp.mid(0, 4) + QLatin1Char('.') + stamp.mid(4, 2) + QLatin1Char('.') + stamp.mid(6, 2) + QLatin1Char(' ')
        + stamp.mid(8, 2) + QLatin1Char(':') + stamp.mid(10, 2);
}

bool ReportSetDlg::channelOffered(int channelNumber, int channelCount)
{
    // The boxes of the second measuring point come in pairs as the count
    // grows; a position the recording lacks is never offered.
    static const int neededCount[kBoxCount] = { 0, 0, 0, 4, 6, 6, 8, 8 };
    if (channelNumber < 1 || channelNumber > kBoxCount || channelNumber > channelCount)
        return false;
    return channelCount >= neededCount[channelNumber - 1];
}

QCheckBox *ReportSetDlg::channelBox(int number) const
{
    QCheckBox *const boxes[kBoxCount] = { ui->checkBox_1, ui->checkBox_2, ui->checkBox_3, ui->checkBox_4,
        ui->checkBox_5, ui->checkBox_6, ui->checkBox_7, ui->checkBox_8 };
    // number must lie between 1 and 8; the array is built from ui again on each call.
    return boxes[number - 1];
}

void ReportSetDlg::showChannelBoxes()
{
    // Without a record the count is 0, so every box is hidden.
    const int count = shownRecord ? shownRecord->header.channelCount : 0;
    for (int number = 1; number <= kBoxCount; ++number) {
        channelBox(number)->setVisible(channelOffered(number, count));
    }
}

void ReportSetDlg::collectChannels()
{
    // Cleared first, so that a second OK does not append the channels twice.
    info.channels.clear();
    for (int number = 1; number <= kBoxCount; ++number) {
        const QCheckBox *box = channelBox(number);
        // isVisibleTo: the dialog itself may not be shown (yet).
        if (box->isVisibleTo(this) && box->isChecked())
            info.channels.append(number);
    }
}

void ReportSetDlg::on_checkBox_Assess_clicked()
{
    const bool on = ui->checkBox_Assess->isChecked();
    // Only the mode and frequency controls follow the tick box; the noise-time combo box stays
    // enabled either way.
    for (QWidget *widget : { static_cast<QWidget *>(ui->label_AssessMode), static_cast<QWidget *>(ui->label_FreqMode),
             static_cast<QWidget *>(ui->comboBox_assessMode), static_cast<QWidget *>(ui->comboBox_FreqMode) })
        widget->setEnabled(on);
}

void ReportSetDlg::on_BtnOK_clicked()
{
    info.title = ui->Edit_title->text().trimmed();
    info.testUnit = ui->Edit_company->text().trimmed();
    info.tester = ui->Edit_person->text().trimmed();
    info.place = ui->Edit_site->text().trimmed();
    info.time = ui->Edit_time->text().trimmed();
    collectChannels();
    // The assessment choices are stored even when the box is unticked; assess tells whether they
    // apply.
    info.assess = ui->checkBox_Assess->isChecked();
    // Index and text of the same combo box: the index picks the table row, and the text names it
    // in the report.
    info.structureType = ui->comboBox_assessMode->currentIndex();
    info.structureName = ui->comboBox_assessMode->currentText();
    info.frequencyChoice = ui->comboBox_FreqMode->currentIndex();
    info.noiseTime = ui->comboBox_NoiseTime->currentIndex();
    accept();
}

void ReportSetDlg::on_BtnCancel_clicked()
{
    reject();
}

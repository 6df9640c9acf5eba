/*
 * Holds a TDeviceLength in microseconds or in points and shows it in two spin boxes, milliseconds
 * and points, which the sample rate converts between. setLength loads a value and a rate,
 * setMaxLength then caps both boxes, and length() reads the checked field back into the record
 * with a label. Only the spin box of the active kind is connected, so editing it updates the other
 * without the other writing back; every change of kind reconnects.
 */
#include "dialogs/SampleLengthDialog.h"
#include "ui_SampleLengthDialog.h"

#include <QSignalBlocker>

#include <climits>
#include <cmath>

namespace {

// The spin boxes' ceiling before a maximum is set: 2^63.
const double kUnlimited = 9223372036854775808.0;

// The integer part of a limit, kept within what an int holds.
int cutToInt(double value)
{
    // Zero, negatives and NaN all give 0, since NaN fails every comparison.
    if (!(value > 0.0))
        return 0;
    // For example, 2500.9 gives 2500 and 3e10 gives INT_MAX.
    return value >= double(INT_MAX) ? INT_MAX : int(std::trunc(value));
}

} // namespace

SampleLengthDialog::SampleLengthDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SampleLengthDialog)
{
    ui->setupUi(this);
    chosenLength.kind = TDeviceLength::Microseconds;
    chosenLength.label = tr("100ms  ");
    // The default is 100 ms, held as 100000 microseconds.
    chosenLength.value = 100000;
    // Only the active field drives the other; the form connected both by name.
    connectActiveSpinBox();
}

SampleLengthDialog::~SampleLengthDialog()
{
    delete ui;
}

void SampleLengthDialog::setLength(const TDeviceLength &length, double rate)
{
    chosenLength = length;
    sampleRate = rate;
    // The maxima are lifted before the values are set, so a cap left by an earlier setMaxLength
    // cannot clip the new value.
    ui->timeCount->setMaximum(kUnlimited);
    ui->dotsCount->setMaximum(kUnlimited);
    ui->timeCount->setMinimum(0.001);
    ui->dotsCount->setMinimum(1);
    updateMode();
    // Both boxes stay disconnected while showValues writes them, so neither rewrites the other
    // from a rounded value.
    disconnectSpinBoxes();
    showValues();
    connectActiveSpinBox();
}

void SampleLengthDialog::updateMode()
{
    const bool points = chosenLength.kind != TDeviceLength::Microseconds;
    {
        const QSignalBlocker blockTime(ui->radioTime);
        const QSignalBlocker blockDots(ui->radioDots);
        ui->radioDots->setChecked(points);
        ui->radioTime->setChecked(!points);
    }
    ui->dotsCount->setEnabled(points);
    ui->timeCount->setEnabled(!points);
    ui->label->setText(tr("Rate: %1 Hz").arg(QString::number(sampleRate, 'f', 3)));
}

void SampleLengthDialog::showValues()
{
    const double v = chosenLength.value;
    if (chosenLength.kind == TDeviceLength::Microseconds) {
        // For example, 100000 microseconds at 1000 Hz shows 100 ms and 100 points.
        ui->timeCount->setValue(v / 1000);
        ui->dotsCount->setValue(v / 1000 / 1000 * sampleRate);
    } else {
        // Without a rate the time is set to 0, which the box clamps to its 0.001 minimum.
        ui->timeCount->setValue(sampleRate > 0.0 ? v / sampleRate * 1000 : 0.0);
        ui->dotsCount->setValue(v);
    }
}

void SampleLengthDialog::disconnectSpinBoxes()
{
    disconnect(ui->timeCount, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, nullptr);
    disconnect(ui->dotsCount, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, nullptr);
}

void SampleLengthDialog::connectActiveSpinBox()
{
    // Disconnecting first keeps repeated toggles from connecting the same slot twice.
    disconnectSpinBoxes();
    if (chosenLength.kind == TDeviceLength::Microseconds)
        connect(ui->timeCount, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &SampleLengthDialog::on_timeCount_valueChanged);
    else
        connect(ui->dotsCount, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &SampleLengthDialog::on_dotsCount_valueChanged);
}

void SampleLengthDialog::on_timeCount_valueChanged(double ms)
{
    // For example, 250 ms at 2000 Hz gives 500 points.
    ui->dotsCount->setValue(ms / 1000 * sampleRate);
}

void SampleLengthDialog::on_dotsCount_valueChanged(double points)
{
    // Without a rate there is no time to show.
    if (sampleRate > 0.0)
        ui->timeCount->setValue(points / sampleRate * 1000);
}

void SampleLengthDialog::on_radioTime_toggled(bool checked)
{
    // A toggle fires for both radio buttons, one unchecking and one checking; only the checked one
    // changes the kind, but both redraw and reconnect.
    if (checked)
        chosenLength.kind = TDeviceLength::Microseconds;
    updateMode();
    connectActiveSpinBox();
}

void SampleLengthDialog::on_radioDots_toggled(bool checked)
{
    if (checked)
        chosenLength.kind = TDeviceLength::Points;
    updateMode();
    connectActiveSpinBox();
}

void SampleLengthDialog::on_btnOK_clicked()
{
    accept();
}

void SampleLengthDialog::on_btnCancel_clicked()
{
    reject();
}

void SampleLengthDialog::setMaxLength(const TDeviceLength &max)
{
    const double r = sampleRate;
    if (max.kind != TDeviceLength::Microseconds) {
        // For example, a cap of 10000 points at 1000 Hz caps time at 10000 ms and points at 10000.
        maxTimeMs = r > 0.0 ? cutToInt(max.value / r * 1000) : 0;
        maxPoints = cutToInt(max.value);
    } else {
        maxTimeMs = cutToInt(max.value / 1000);
        // The point cap is derived from the whole-millisecond cap: 1500500 microseconds at 1000 Hz
        // gives 1500 ms, then 1500 points.
        maxPoints = cutToInt(maxTimeMs / 1000.0 * r);
    }
    // A maximum below a box's current value clamps that value, and the connected box then updates
    // the other.
    ui->timeCount->setMaximum(maxTimeMs);
    ui->dotsCount->setMaximum(maxPoints);
}

TDeviceLength SampleLengthDialog::length()
{
    if (ui->radioTime->isChecked()) {
        chosenLength.kind = TDeviceLength::Microseconds;
        // The millisecond box is stored as microseconds, so 250 ms becomes 250000.
        chosenLength.value = ui->timeCount->value() * 1000;
    } else {
        chosenLength.kind = TDeviceLength::Points;
        chosenLength.value = ui->dotsCount->value();
    }
    const double t = ui->timeCount->value();
    // The label always comes from the time box, even in points mode: 1500 ms reads "1.5 s" and 250
    // ms reads "250 ms".
    chosenLength.label
        = t >= 1000 ? tr("%1 s").arg(QString::number(t / 1000, 'g')) : tr("%1 ms").arg(QString::number(t, 'g'));
    return chosenLength;
}

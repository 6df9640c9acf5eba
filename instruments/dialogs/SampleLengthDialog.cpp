#include "SampleLengthDialog.h"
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
    if (!(value > 0.0))
        return 0;
    return value >= double(INT_MAX) ? INT_MAX : int(std::trunc(value));
}

} // namespace

SampleLengthDialog::SampleLengthDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::SampleLengthDialog)
{
    ui->setupUi(this);
    m_length.kind = TDeviceLength::Microseconds;
    m_length.label = tr("100ms  ");
    m_length.value = 100000;
    // Only the active field drives the other; the form connected both by name.
    connectActiveSpinBox();
}

SampleLengthDialog::~SampleLengthDialog()
{
    delete ui;
}

void SampleLengthDialog::setLength(const TDeviceLength &length, double rate)
{
    m_length = length;
    m_rate = rate;
    ui->timeCount->setMaximum(kUnlimited);
    ui->dotsCount->setMaximum(kUnlimited);
    ui->timeCount->setMinimum(0.001);
    ui->dotsCount->setMinimum(1);
    updateMode();
    disconnectSpinBoxes();
    showValues();
    connectActiveSpinBox();
}

void SampleLengthDialog::updateMode()
{
    const bool points = m_length.kind != TDeviceLength::Microseconds;
    {
        const QSignalBlocker blockTime(ui->radioTime);
        const QSignalBlocker blockDots(ui->radioDots);
        ui->radioDots->setChecked(points);
        ui->radioTime->setChecked(!points);
    }
    ui->dotsCount->setEnabled(points);
    ui->timeCount->setEnabled(!points);
    ui->label->setText(tr("Rate: %1 Hz").arg(QString::number(m_rate, 'f', 3)));
}

void SampleLengthDialog::showValues()
{
    const double v = m_length.value;
    if (m_length.kind == TDeviceLength::Microseconds) {
        ui->timeCount->setValue(v / 1000);
        ui->dotsCount->setValue(v / 1000 / 1000 * m_rate);
    } else {
        ui->timeCount->setValue(m_rate > 0.0 ? v / m_rate * 1000 : 0.0);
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
    disconnectSpinBoxes();
    if (m_length.kind == TDeviceLength::Microseconds)
        connect(ui->timeCount, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &SampleLengthDialog::on_timeCount_valueChanged);
    else
        connect(ui->dotsCount, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &SampleLengthDialog::on_dotsCount_valueChanged);
}

void SampleLengthDialog::on_timeCount_valueChanged(double ms)
{
    ui->dotsCount->setValue(ms / 1000 * m_rate);
}

void SampleLengthDialog::on_dotsCount_valueChanged(double points)
{
    // Without a rate there is no time to show.
    if (m_rate > 0.0)
        ui->timeCount->setValue(points / m_rate * 1000);
}

void SampleLengthDialog::on_radioTime_toggled(bool checked)
{
    if (checked)
        m_length.kind = TDeviceLength::Microseconds;
    updateMode();
    connectActiveSpinBox();
}

void SampleLengthDialog::on_radioDots_toggled(bool checked)
{
    if (checked)
        m_length.kind = TDeviceLength::Points;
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
    const double r = m_rate;
    if (max.kind != TDeviceLength::Microseconds) {
        m_maxTimeMs = r > 0.0 ? cutToInt(max.value / r * 1000) : 0;
        m_maxPoints = cutToInt(max.value);
    } else {
        m_maxTimeMs = cutToInt(max.value / 1000);
        m_maxPoints = cutToInt(m_maxTimeMs / 1000.0 * r);
    }
    ui->timeCount->setMaximum(m_maxTimeMs);
    ui->dotsCount->setMaximum(m_maxPoints);
}

TDeviceLength SampleLengthDialog::length()
{
    if (ui->radioTime->isChecked()) {
        m_length.kind = TDeviceLength::Microseconds;
        m_length.value = ui->timeCount->value() * 1000;
    } else {
        m_length.kind = TDeviceLength::Points;
        m_length.value = ui->dotsCount->value();
    }
    const double t = ui->timeCount->value();
    m_length.label = t >= 1000 ? tr("%1 s").arg(QString::number(t / 1000, 'g'))
                               : tr("%1 ms").arg(QString::number(t, 'g'));
    return m_length;
}

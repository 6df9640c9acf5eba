/*
 * Holds a length, a maximum and a rate, and length() returns exactly what setLength last copied
 * in.
 */
#include "SampleLengthDialog.h"

#include "NeighbourPlaceholder.h"

SampleLengthDialog::SampleLengthDialog(QWidget *parent)
    : QDialog(parent)
{
    fillPlaceholderDialog(this, QStringLiteral("SampleLengthDialog"));
}

void SampleLengthDialog::setLength(TDeviceLength *length, double rate)
{
    // A null pointer keeps the previous length but still replaces the rate.
    if (length != nullptr)
        m_length = *length;
    m_rate = rate;
}

void SampleLengthDialog::setMaxLength(TDeviceLength maxLength)
{
    m_maxLength = maxLength;
}

TDeviceLength SampleLengthDialog::length() const
{
    return m_length;
}

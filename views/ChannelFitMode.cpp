/*
 * Sets up the axis-range dialog so that the fixed Y range fields are enabled only while the mode
 * box shows the fixed mode. It starts in the maximum-channel mode with those fields off, and OK
 * simply accepts.
 */
#include "ChannelFitMode.h"

#include "ui_plotRangeSetDialog.h"

ChannelFitMode::ChannelFitMode(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::plotRangeSetDialog)
{
    ui->setupUi(this);
    // The mode box is connected only after its index is set, so the fields are disabled here
    // rather than by the slot.
    enableFixedRange(false);
    if (ui->yType->count() > 0)
        ui->yType->setCurrentIndex(MaxChannelValue);
    connect(ui->yType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ChannelFitMode::channelFitModeSet);
    connect(ui->btnOk, &QPushButton::clicked, this, &ChannelFitMode::btnOkClick);
}

ChannelFitMode::~ChannelFitMode()
{
    delete ui;
}

void ChannelFitMode::enableFixedRange(bool on)
{
    ui->label_5->setEnabled(on);
    ui->label_6->setEnabled(on);
    ui->yMin->setEnabled(on);
    ui->yMax->setEnabled(on);
}

void ChannelFitMode::channelFitModeSet(int mode)
{
    if (mode == FixedRange)
        enableFixedRange(true);
    else if (mode == MaxChannelValue || mode == AutoRange)
        enableFixedRange(false);
    // Modes of -1 or past the box's entries leave both the enabling and the index unchanged.
    if (mode >= 0 && mode < ui->yType->count())
        ui->yType->setCurrentIndex(mode); // no signal when it is already current
}

void ChannelFitMode::btnOkClick()
{
    accept();
}

#pragma once

#include <QDialog>

namespace Ui {
class plotRangeSetDialog;
}

// The axis-range dialog: an optional X range for the next showing and one of
// three Y range modes ("Max Channel value", "Fixed range", "Auto range");
// only "Fixed range" lets the user enter the Y range. The range command reads
// the widgets through `ui` after the dialog has run.
class ChannelFitMode : public QDialog
{
    Q_OBJECT

public:
    enum YRangeMode { MaxChannelValue = 0, FixedRange = 1, AutoRange = 2 };

    explicit ChannelFitMode(QWidget *parent = nullptr);
    ~ChannelFitMode() override;

    Ui::plotRangeSetDialog *ui;

public slots:
    void channelFitModeSet(int mode);
    void btnOkClick();

private:
    void enableFixedRange(bool on);
};

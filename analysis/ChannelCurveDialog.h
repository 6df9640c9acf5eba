#pragma once
// What the dialogs that analyse one chosen channel of the loaded recording
// share: their form's frame widgets, a new analysis whenever another channel
// is chosen, and the x-range refusal in the words of their axis.

#include "AnalysisDialogFrame.h"

class ChannelCurveDialog : public AnalysisDialogFrame
{
    Q_OBJECT

private slots:
    // Found by name in each dialog's form (its channel combo box).
    void on_comboBox_currentIndexChanged(int index);

protected:
    enum class RangeAxis { Time, Frequency };

    ChannelCurveDialog(TRecordData *record, RangeAxis axis, QWidget *parent);

    // Builds the form on this dialog, hands its frame widgets over and fills
    // in the channel names. The first name becomes current and runs the first
    // analysis, so whatever that analysis reads from the form is set up by
    // prepare, which runs just before.
    template <class Form, class Prepare>
    void setUpForm(Form &form, Prepare prepare)
    {
        form.setupUi(this);
        setUpFrame({ form.textEdit, form.label, form.comboBox, form.spinBox_start, form.spinBox_end });
        prepare();
        fillChannelNames();
    }
    template <class Form>
    void setUpForm(Form &form)
    {
        setUpForm(form, [] {});
    }

    // Analyses the chosen channel again; nothing when none is chosen.
    void reanalyse();
    virtual void analyseChannel(int channel) = 0;

private:
    QString rangeMessage() const override;

    RangeAxis rangeAxis;
};

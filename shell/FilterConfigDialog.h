#pragma once

#include <QDialog>

class FilterConfig;

namespace Ui {
class FilterConfigDialog;
}

// The form of the older processing chain's filter settings: order, centre
// frequency and ripple of a low-pass, a high-pass and a band-pass filter
// (the band-pass also with a band width). The filters of the chain copy
// their source unchanged, so the form's values are kept for the next
// showing only and are not written into the window's filter settings.
class FilterConfigDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FilterConfigDialog(QWidget *parent = nullptr);
    ~FilterConfigDialog() override;

    // The window hands over its three filter settings before the form runs
    // and asks for them back after OK; neither changes them.
    void setConfig(FilterConfig *configs);
    void config(FilterConfig *configs);

    Ui::FilterConfigDialog *form() const { return ui; }

private:
    Ui::FilterConfigDialog *ui;
};

#pragma once

#include <QDialog>

namespace Ui {
class TriggerValueSetDialog;
}

// Edits the trigger level in percent of full scale (0 to 50).
class TriggerValueSetDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TriggerValueSetDialog(QWidget *parent = nullptr);
    ~TriggerValueSetDialog() override;

    void setValue(double percent);
    double value() const;
    Ui::TriggerValueSetDialog *form() const { return ui; }

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    Ui::TriggerValueSetDialog *ui;
};

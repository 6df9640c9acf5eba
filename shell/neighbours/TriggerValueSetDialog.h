#pragma once

#include <QDialog>

// Stand-in for the trigger-level dialog: keeps the value it was given.
class TriggerValueSetDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TriggerValueSetDialog(QWidget *parent = nullptr);

    void setValue(double percent) { m_value = percent; }
    double value() const { return m_value; }

private:
    double m_value = 1.0;
};

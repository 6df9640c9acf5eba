#ifndef SHOCKFORECASTDLG_H
#define SHOCKFORECASTDLG_H

#include <QDialog>

// Stand-in for the Sadovsky fit and forecast dialog; it needs no recording.
class ShockForecastDlg : public QDialog
{
    Q_OBJECT

public:
    explicit ShockForecastDlg(QWidget *parent = nullptr);
};

#endif

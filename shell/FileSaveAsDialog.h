#pragma once

#include <QDialog>
#include <QTimer>
#include <QVector>

#include "FileSaveConfig.h"
#include "FileTool.h"

class DataProviderAbstract;
class TDeviceAbstract;
class ViewConfig;
class VirtualView;

namespace Ui {
class FileSaveAsDialog;
}

// Exports the channels of an instrument or file source as tab-separated text
// files: the user picks the target, the x range (all data or what one
// channel's plot shows), the options and the channels per file; Start runs
// the export through the dialog's own record-file tool and says whether it
// worked.
class FileSaveAsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FileSaveAsDialog(QWidget *parent = nullptr);
    ~FileSaveAsDialog() override;

    // None of these lists or views is owned.
    void setWaveView(VirtualView *view);
    void setProviders(QVector<DataProviderAbstract *> *list);
    void setDevices(QVector<TDeviceAbstract *> *list);
    void setViewConfig(QVector<ViewConfig *> *list);
    void updateChannelList();
    void setIdle(bool enabled);

    const FileSaveConfig &saveConfig() const { return exportConfig; }
    Ui::FileSaveAsDialog *form() const { return ui; }

private slots:
    void on_btnStart_clicked();
    void on_btnQuit_clicked();
    void on_btnOpen_clicked();
    void on_checkBox_toggled(bool checked);
    void on_dataRange_toggled(bool checked);
    void timerOut();

private:
    void takeOptionsFromForm();
    void takeRangeFromForm();

    Ui::FileSaveAsDialog *ui;
    VirtualView *waveView = nullptr;
    QVector<DataProviderAbstract *> *providers = nullptr;
    QVector<TDeviceAbstract *> *devices = nullptr;
    QVector<ViewConfig *> *viewConfigs = nullptr;
    FileSaveConfig exportConfig;
    FileTool fileTool;
    QTimer startTimer;
};

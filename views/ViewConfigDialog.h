#pragma once

#include <QDialog>
#include <QVector>

class ViewConfig;
class ViewConfigDelegate;
class ViewConfigModel;

namespace Ui {
class ViewConfigDialog;
}

// Edits the wave-view and spectrum-view channel lists in one table. The
// table works on copies made by setConfig; only OK writes colours and texts
// back to the lists, Cancel discards every edit.
class ViewConfigDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ViewConfigDialog(QWidget *parent = nullptr);
    ~ViewConfigDialog() override;

    void setConfig(QVector<ViewConfig *> *wave, QVector<ViewConfig *> *spectrum);

    Ui::ViewConfigDialog *ui;

public slots:
    void okPressed();

private:
    static void copyList(const QVector<ViewConfig *> &from, QVector<ViewConfig *> &to);
    static void writeBack(const QVector<ViewConfig *> &copy, QVector<ViewConfig *> *target);

    QVector<ViewConfig *> *waveConfig = nullptr;
    QVector<ViewConfig *> *spectrumConfig = nullptr;
    QVector<ViewConfig *> waveCopy;
    QVector<ViewConfig *> spectrumCopy;
    ViewConfigModel *model;
    ViewConfigDelegate *delegate;
};

#pragma once

#include <QDialog>

namespace Ui {
class DownloadManagerDlg;
}
class DownloadWidget;

// The frameless window with one row per running download and Cancel.
class DownloadManagerDlg : public QDialog
{
    Q_OBJECT
public:
    explicit DownloadManagerDlg(QWidget *parent = nullptr);
    ~DownloadManagerDlg() override;

    // Adds `row` after the rows already shown; takes it over.
    void addDownloadWidget(DownloadWidget *row);
    int rowCount() const;
    DownloadWidget *row(int index) const;

public slots:
    void slotComplete();

private slots:
    void on_BtnCancel_clicked();

private:
    Ui::DownloadManagerDlg *ui;
};

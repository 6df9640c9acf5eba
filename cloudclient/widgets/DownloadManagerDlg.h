#pragma once

#include <QDialog>

namespace Ui {
class DownloadManagerDlg;
}
class DownloadWidget;
class QLabel;
class QPushButton;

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

    // Shown once every row has ended and some failed.
    QLabel *failureText() const { return failureLabel; }
    QPushButton *goOnButton() const { return goOn; }
    // Names the failed files and offers to go on with the others.
    void offerDownloadedFiles(const QStringList &failedNames);

    // Esc and the window manager's close request are ignored.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_BtnCancel_clicked();
    void goOnWithDownloaded();

private:
    Ui::DownloadManagerDlg *ui;
    QLabel *failureLabel;
    QPushButton *goOn;
};

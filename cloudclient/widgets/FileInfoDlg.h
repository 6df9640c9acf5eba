#pragma once

#include "DistinctFileNames.h"
#include "RemoteFileRecord.h"

#include <QDialog>
#include <QList>
#include <QUrl>

namespace Ui {
class FileInfoDlg;
}
class DownloadManagerDlg;
class QCheckBox;
class QLabel;
class QNetworkAccessManager;

// The user's recordings on the cloud service: filter by project and date,
// show the maxima in another unit, tick rows and start their download.
class FileInfoDlg : public QDialog
{
    Q_OBJECT
public:
    FileInfoDlg(QList<RemoteFileRecord> *records, DownloadManagerDlg *downloadDlg, QNetworkAccessManager *manager,
        const QString &savePath, QWidget *parent = nullptr);
    ~FileInfoDlg() override;

    static QString toCentimetresPerSecond(const QString &cell);
    static QString toInchesPerSecond(const QString &cell);

    // The tick box of table row `row`.
    bool isRowTicked(int row) const;
    void setRowTicked(int row, bool ticked);
    QCheckBox *headerCheckBox() const { return allCheckBox; }

    // Says under the list that `count` rows of the service's list were left
    // out because their names cannot be saved safely.
    void setRowsLeftOut(int count);

private slots:
    void on_BtnSavePath_clicked();
    void on_BtnFilter_clicked();
    void on_comboBox_2_currentIndexChanged(int index);
    void on_BtnOpen_clicked();
    void slotAllChecked(bool ischecked);
    void setSectionResizeMode();

protected:
    // The form is taller than a netbook's screen: the list takes what the
    // screen leaves and scrolls.
    void showEvent(QShowEvent *event) override;

private:
    void setUpForm();
    void placeHeaderCheckBox();
    void fillTable();
    void applyUnit(int index);
    void fitColumns();
    QList<RemoteFileRecord> tickedRecords() const;
    QStringList savingNames(const QList<RemoteFileRecord> &ticked) const;
    struct PlannedDownload
    {
        QUrl url;
        QString name; // the name the file is saved under
    };
    // What the ticked rows fetch: each recording once, none the folder holds.
    QList<PlannedDownload> plannedDownloads(const QString &folder, const QList<RemoteFileRecord> &ticked) const;

    Ui::FileInfoDlg *ui;
    QList<RemoteFileRecord> *records;
    QList<RemoteFileRecord> shownRecords;
    QNetworkAccessManager *manager;
    DownloadManagerDlg *downloadDlg;
    QCheckBox *allCheckBox;
    QLabel *leftOutLabel;
    bool isChinese;
    DistinctFileNames distinctNames;
};

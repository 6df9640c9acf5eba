#include "FileInfoDlg.h"

#include "ui_tarvex_FileInfoDlg.h"

#include "ClientPlatform.h"
#include "ColumnWidths.h"
#include "DownloadManagerDlg.h"
#include "FolderChooser.h"
#include "HandOffFile.h"
#include "OneLineName.h"
#include "ProcessEnder.h"
#include "RemoteListFilter.h"
#include "SafeFileName.h"
#include "SaveFolderCheck.h"
#include "ScreenFit.h"
#include "TarvexLanguage.h"
#include "TarvexTexts.h"
#include "WarningNotice.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QNetworkAccessManager>
#include <QScrollBar>
#include <QSet>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QTimer>

namespace {
const QString kComboStyle = QStringLiteral("QComboBox QAbstractItemView::item{height:30px;width:500px;}");
const QStringList kUnits = { QStringLiteral("mm/s"), QStringLiteral("cm/s"), QStringLiteral("inch/s") };
// Just the tick box: the file names need the room.
constexpr int kTickColumnWidth = 30;
constexpr int kMinNameColumnWidth = 120;
constexpr int kHeaderCheckBoxY = 5;
constexpr int kResizeDelayMs = 300;
} // namespace

FileInfoDlg::FileInfoDlg(QList<RemoteFileRecord> *records, DownloadManagerDlg *downloadDlg,
    QNetworkAccessManager *manager, const QString &savePath, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::FileInfoDlg)
    , records(records)
    , manager(manager)
    , downloadDlg(downloadDlg)
    , allCheckBox(nullptr)
    , leftOutLabel(nullptr)
    , isChinese(kTarvexIsChinese)
    , distinctNames(*records)
{
    setUpForm();
    ui->lineEdit_savePath->setText(savePath);

    shownRecords = *records;
    QSet<QString> projects;
    for (const RemoteFileRecord &record : qAsConst(*records))
        projects.insert(record.project);
    // Shown as the list shows it, chosen by the service's own text.
    for (const QString &project : qAsConst(projects))
        ui->comboBox->addItem(oneLineName(project), project);

    allCheckBox = new QCheckBox(ui->tableWidget->horizontalHeader());
    placeHeaderCheckBox();
    connect(allCheckBox, &QCheckBox::clicked, this, &FileInfoDlg::slotAllChecked);

    QHeaderView *header = ui->tableWidget->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    header->resizeSection(0, kTickColumnWidth);
    QTimer::singleShot(kResizeDelayMs, this, &FileInfoDlg::setSectionResizeMode);

    fillTable();
}

// Over the rows' tick boxes, which the table's style places in their cells.
void FileInfoDlg::placeHeaderCheckBox()
{
    QTableWidget *table = ui->tableWidget;
    QStyleOptionViewItem cell;
    cell.initFrom(table->viewport());
    cell.rect = QRect(0, 0, kTickColumnWidth, table->verticalHeader()->defaultSectionSize());
    cell.features |= QStyleOptionViewItem::HasCheckIndicator;
    const int rowBoxX = table->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &cell, table).x();
    QStyleOptionButton box;
    box.initFrom(allCheckBox);
    const int ownBoxX = allCheckBox->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &box, allCheckBox).x();
    allCheckBox->move(qMax(0, rowBoxX - ownBoxX), kHeaderCheckBoxY);
}

FileInfoDlg::~FileInfoDlg()
{
    delete ui;
}

void FileInfoDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ScreenFit::fit(this);
}

void FileInfoDlg::setUpForm()
{
    ui->setupUi(this);
    setWindowFlags(
        Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    for (QComboBox *combo : { ui->comboBox, ui->comboBox_2 }) {
        combo->setView(new QListView(combo));
        combo->setStyleSheet(kComboStyle);
    }
    if (!isChinese) {
        ui->BtnSavePath->setText(QStringLiteral("Save Path"));
        ui->label->setText(QStringLiteral("Project"));
        ui->label_2->setText(QStringLiteral("Time"));
        ui->BtnFilter->setText(QStringLiteral("Filter"));
        ui->label_3->setText(QStringLiteral("Unit"));
        ui->BtnOpen->setText(QStringLiteral("DownLoad"));
    }
    ui->comboBox->addItem(TarvexTexts::allProjects(isChinese));
    // Between the list and DownLoad, where the user looks before starting.
    leftOutLabel = new QLabel(this);
    leftOutLabel->setObjectName(QStringLiteral("leftOutLabel"));
    leftOutLabel->setStyleSheet(QStringLiteral("color:rgb(170, 0, 0)"));
    leftOutLabel->setWordWrap(true);
    leftOutLabel->hide();
    ui->verticalLayout->insertWidget(ui->verticalLayout->count() - 1, leftOutLabel);
    ui->tableWidget->setHorizontalHeaderLabels(TarvexTexts::tableHeaders(isChinese, kUnits.at(0)));
    ui->tableWidget->setTextElideMode(Qt::ElideMiddle);
    // The form's least section width would keep the tick column four times
    // as wide as its box, and push the last columns out of view.
    ui->tableWidget->horizontalHeader()->setMinimumSectionSize(kTickColumnWidth);
}

QString FileInfoDlg::toCentimetresPerSecond(const QString &cell)
{
    return RemoteListFilter::convertMaximumCell(cell, RemoteListFilter::kCentimetresPerMillimetre);
}

QString FileInfoDlg::toInchesPerSecond(const QString &cell)
{
    return RemoteListFilter::convertMaximumCell(cell, RemoteListFilter::kInchesPerMillimetre);
}

// A list may hold tens of thousands of recordings: the rows are made in one
// go, with the table's painting held until they are all there, and the tick
// box of a row is a checkable item rather than a widget of its own, which
// the table would have to place and show again at every row it adds.
void FileInfoDlg::fillTable()
{
    QTableWidget *table = ui->tableWidget;
    table->setUpdatesEnabled(false);
    table->setRowCount(shownRecords.size());
    for (int i = 0; i < shownRecords.size(); ++i) {
        const RemoteFileRecord &record = shownRecords.at(i);
        auto *tick = new QTableWidgetItem;
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        tick->setCheckState(Qt::Unchecked);
        table->setItem(i, 0, tick);

        // The name as Brantel shows it: a direction control in it would
        // otherwise turn it round ("x\u202efdp.rvd" reading as "xdvr.pdf"),
        // and a character of no width would make two names look alike. The
        // project is shown the same way, for the same reasons.
        const QString shownName = oneLineName(record.fileName);
        const QString texts[]
            = { shownName, oneLineName(record.project), record.date, record.maximum1, record.maximum2, record.size };
        for (int column = 1; column <= 6; ++column)
            table->setItem(i, column, new QTableWidgetItem(texts[column - 1]));
        table->item(i, 1)->setToolTip(shownName);
    }
    table->setUpdatesEnabled(true);
}

void FileInfoDlg::setRowsLeftOut(int count)
{
    leftOutLabel->setText(count > 0 ? TarvexTexts::rowsLeftOut(isChinese, count) : QString());
    leftOutLabel->setVisible(count > 0);
}

bool FileInfoDlg::isRowTicked(int row) const
{
    const QTableWidgetItem *tick = ui->tableWidget->item(row, 0);
    return tick && tick->checkState() == Qt::Checked;
}

void FileInfoDlg::setRowTicked(int row, bool ticked)
{
    if (QTableWidgetItem *tick = ui->tableWidget->item(row, 0))
        tick->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void FileInfoDlg::setSectionResizeMode()
{
    QHeaderView *header = ui->tableWidget->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    fitColumns();
}

// Every column as wide as its texts when they fit, so that the last one ends
// inside the table: otherwise a long file name is cut in its middle first
// (its cell's tip holds it whole), then the widest columns. The room keeps a
// vertical scroll bar's width free, since a filtering can bring one.
void FileInfoDlg::fitColumns()
{
    QTableWidget *table = ui->tableWidget;
    QHeaderView *header = table->horizontalHeader();
    table->resizeColumnsToContents();
    QVector<int> natural;
    for (int column = 0; column < header->count(); ++column)
        natural.append(column == 0 ? kTickColumnWidth : header->sectionSize(column));
    const int room = table->maximumViewportSize().width() - table->verticalScrollBar()->sizeHint().width();
    const QVector<int> widths = ColumnWidths::fit(natural, 1, kMinNameColumnWidth, room);
    for (int column = 0; column < widths.size(); ++column)
        header->resizeSection(column, widths.at(column));
}

void FileInfoDlg::slotAllChecked(bool ischecked)
{
    QTableWidget *table = ui->tableWidget;
    table->setUpdatesEnabled(false);
    for (int row = 0; row < table->rowCount(); ++row)
        setRowTicked(row, ischecked);
    table->setUpdatesEnabled(true);
}

void FileInfoDlg::on_BtnFilter_clicked()
{
    allCheckBox->setChecked(false);
    shownRecords.clear();
    ui->tableWidget->setRowCount(0);

    const bool allProjects = ui->comboBox->currentIndex() == 0;
    const int start = ui->dateTimeEdit->text().remove(QLatin1Char('-')).toInt();
    const int end = ui->dateTimeEdit_2->text().remove(QLatin1Char('-')).toInt();
    const QString project = ui->comboBox->currentData().toString();
    shownRecords = RemoteListFilter::filter(*records, allProjects, project, start, end);
    fillTable();
    applyUnit(ui->comboBox_2->currentIndex());
}

void FileInfoDlg::on_comboBox_2_currentIndexChanged(int index)
{
    applyUnit(index);
}

void FileInfoDlg::applyUnit(int index)
{
    if (index < 0 || index >= kUnits.size())
        return;
    QTableWidget *table = ui->tableWidget;
    table->setHorizontalHeaderLabels(TarvexTexts::tableHeaders(isChinese, kUnits.at(index)));
    table->setUpdatesEnabled(false);
    for (int row = 0; row < shownRecords.size(); ++row) {
        const RemoteFileRecord &record = shownRecords.at(row);
        QString maximum1 = record.maximum1;
        QString maximum2 = record.maximum2;
        if (index == 1) {
            maximum1 = toCentimetresPerSecond(maximum1);
            maximum2 = toCentimetresPerSecond(maximum2);
        } else if (index == 2) {
            maximum1 = toInchesPerSecond(maximum1);
            maximum2 = toInchesPerSecond(maximum2);
        }
        table->item(row, 4)->setText(maximum1);
        table->item(row, 5)->setText(maximum2);
    }
    table->setUpdatesEnabled(true);
    // The new unit's numbers and headers have widths of their own.
    fitColumns();
}

void FileInfoDlg::on_BtnSavePath_clicked()
{
    const QString folder
        = ClientPlatform::folderChooser().chooseFolder(this, tr("Open Directory"), QStringLiteral("/home"));
    ui->lineEdit_savePath->setText(folder);
}

QList<RemoteFileRecord> FileInfoDlg::tickedRecords() const
{
    QList<RemoteFileRecord> ticked;
    for (int row = 0; row < shownRecords.size(); ++row) {
        if (isRowTicked(row))
            ticked.append(shownRecords.at(row));
    }
    return ticked;
}

void FileInfoDlg::on_BtnOpen_clicked()
{
    const QString folder = ui->lineEdit_savePath->text();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        ClientPlatform::warningNotice().warn(
            TarvexTexts::warningTitle(isChinese), TarvexTexts::selectSavePath(isChinese));
        return;
    }
    // Brantel learns the folder from one line of the hand-off file.
    if (!HandOffFile::canHandOn(folder)) {
        ClientPlatform::warningNotice().warn(TarvexTexts::warningTitle(isChinese),
            TarvexTexts::saveFolderNotHandedOn(isChinese, oneLineName(QDir::toNativeSeparators(folder))));
        return;
    }
    const QList<RemoteFileRecord> ticked = tickedRecords();
    if (ticked.isEmpty())
        return;
    const QList<PlannedDownload> downloads = plannedDownloads(folder, ticked);
    // Asked before the first transfer: a folder that takes no file would
    // fail every row, each only after its download.
    const QString unwritable = downloads.isEmpty() ? QString() : SaveFolderCheck::whyNotWritable(folder);
    if (!unwritable.isEmpty()) {
        ClientPlatform::warningNotice().warn(TarvexTexts::warningTitle(isChinese),
            TarvexTexts::saveFolderNotWritable(isChinese, oneLineName(QDir::toNativeSeparators(folder)), unwritable));
        return;
    }

    // Without the hand-off file Brantel would find nothing to open.
    QString handOffFailure;
    if (!HandOffFile::rewriteOnDownloadStart(folder, savingNames(ticked), &handOffFailure)) {
        ClientPlatform::warningNotice().warn(TarvexTexts::warningTitle(isChinese),
            TarvexTexts::handOffNotWritten(isChinese, HandOffFile::path(), handOffFailure));
        return;
    }

    for (const PlannedDownload &download : downloads) {
        downloadDlg->show();
        downloadDlg->queueDownload(manager, download.url, download.name, folder);
    }
    if (!downloadDlg->isVisible()) {
        ClientPlatform::processEnder().endProcess(10);
        return;
    }
    accept();
}

// Each ticked recording once, under the name it is saved under: Brantel
// lists every line as a file of its own.
QStringList FileInfoDlg::savingNames(const QList<RemoteFileRecord> &ticked) const
{
    QStringList names;
    QSet<QString> named;
    for (const RemoteFileRecord &record : ticked) {
        const QString name = distinctNames.nameOf(record);
        if (!named.contains(name)) {
            named.insert(name);
            names.append(name);
        }
    }
    return names;
}

QList<FileInfoDlg::PlannedDownload> FileInfoDlg::plannedDownloads(
    const QString &folder, const QList<RemoteFileRecord> &ticked) const
{
    QList<PlannedDownload> downloads;
    QSet<QString> started;
    for (const RemoteFileRecord &record : ticked) {
        const QUrl url = QUrl::fromEncoded(record.url.toUtf8(), QUrl::StrictMode);
        // The address must carry the listed name; the name the file gets is
        // checked again here, since it decides where bytes are written.
        const QString name = distinctNames.nameOf(record);
        if (url.fileName(QUrl::FullyDecoded) != record.fileName || !isPlainFileName(name))
            continue;
        // A recording already in the folder is not fetched again, and one
        // listed twice is fetched once.
        if (started.contains(name) || QFileInfo::exists(folder + QLatin1Char('/') + name))
            continue;
        started.insert(name);
        downloads.append({ url, name });
    }
    return downloads;
}

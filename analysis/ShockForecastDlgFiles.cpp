// The menu commands of the shock forecast that save and load its tables.

#include "ShockForecastDlg.h"
#include "ui_ShockForecastDlg.h"

#include "SadovskyTableFile.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>

void ShockForecastDlg::buildMenuBar()
{
    auto *menuBar = new QMenuBar(ui->frame);
    menuBar->resize(500, 50);
    QMenu *fitMenu = menuBar->addMenu(tr("参数拟合"));
    QMenu *forecastMenu = menuBar->addMenu(tr("振速预测"));
    connect(fitMenu->addAction(tr("导入样本数据表")), &QAction::triggered, this, &ShockForecastDlg::importSampleData);
    connect(fitMenu->addAction(tr("存储样本数据表")), &QAction::triggered, this, &ShockForecastDlg::exportSampleData);
    connect(forecastMenu->addAction(tr("保存拟合数据")), &QAction::triggered, this, &ShockForecastDlg::exportData);
}

void ShockForecastDlg::importSampleData()
{
    const QString path = QFileDialog::getOpenFileName(nullptr, tr("打开文件"), QString(), QStringLiteral("*.txt"));
    if (path.isEmpty())
        return;
    const SadovskyTableFile::ReadResult result = SadovskyTableFile::load(path);
    // A file that cannot be read or is no table leaves the table as it was,
    // and the user learns why rather than wondering whether it was read.
    if (result.status != SadovskyTableFile::ReadResult::Ok) {
        showTip(importFailure(result, QFileInfo(path).fileName()));
        return;
    }
    ui->tableWidget_Data->setRowCount(0);
    for (const SadovskySample &row : result.rows)
        appendRow(ui->tableWidget_Data,
            { QString::number(row.charge, 'g', 6), QString::number(row.distance, 'g', 6),
                QString::number(row.velocity, 'g', 6) });
}

QString ShockForecastDlg::importFailure(const SadovskyTableFile::ReadResult &result, const QString &fileName)
{
    switch (result.status) {
    case SadovskyTableFile::ReadResult::Unreadable:
        return tr("无法打开文件 %1").arg(fileName);
    case SadovskyTableFile::ReadResult::TooShort:
        return tr("%1 中没有样本数据行").arg(fileName);
    case SadovskyTableFile::ReadResult::WrongHeader:
        return tr("%1 不是样本数据表：第一行应为表头 Q(kg) R(m) V(cm/s)").arg(fileName);
    case SadovskyTableFile::ReadResult::InvalidRow:
        return tr("文件第%1行数据无效：药量、距离和速度必须是正数！").arg(result.invalidLine);
    case SadovskyTableFile::ReadResult::Ok:
        break;
    }
    return QString();
}

void ShockForecastDlg::exportSampleData()
{
    exportTable(ui->tableWidget_Data);
}

void ShockForecastDlg::exportData()
{
    exportTable(ui->tableWidget);
}

void ShockForecastDlg::exportTable(const QTableWidget *table)
{
    // An empty table would give a file of nothing: said before a name is asked.
    if (table->rowCount() == 0) {
        showTip(tr("表格是空的，没有写入文件"));
        return;
    }
    const QString path = QFileDialog::getSaveFileName(nullptr, tr("保存文件"), QString(), QStringLiteral("*.txt"));
    if (path.isEmpty())
        return;
    // The cells hold the numbers the dialog wrote itself, so each converts.
    QVector<SadovskySample> rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        const auto cell = [table, row](int column) {
            const QTableWidgetItem *item = table->item(row, column);
            return item ? item->text().toDouble() : 0.0;
        };
        rows << SadovskySample { cell(0), cell(1), cell(2) };
    }
    QString reason;
    if (!SadovskyTableFile::save(path, rows, &reason))
        showTip(tr("文件保存失败！") + QLatin1Char(' ') + reason);
    else
        showTip(tr("已导出到 %1").arg(path));
}

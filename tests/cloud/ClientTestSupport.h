/*
 * Small lookups and actions for the tests that drive the client's windows: reading a file or a
 * folder listing, finding named children, finding the open download manager, reading table cells
 * and download rows, and ticking or clicking rows of a FileInfoDlg. The lookups give a placeholder
 * text or null when something is absent. A failed comparison then shows what was missing instead
 * of crashing.
 */
#pragma once
// Helpers shared by the tests that drive the client's windows.

#include "DownloadManagerDlg.h"
#include "DownloadWidget.h"
#include "FileInfoDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTest>

namespace ClientTestSupport {
inline constexpr int kListTimeoutMs = 30000;
inline constexpr int kDownloadTimeoutMs = 30000;
// Kept exactly as written, trailing space included, since QString comparison is exact.
inline const QString kCommunicationError = QStringLiteral("communication Error, please login again ");

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline QStringList entries(const QString &folder)
{
    // Hidden entries are included and "." and ".." left out. Sorting by name keeps lists
    // comparable between runs.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

template <typename T>
inline T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QString::fromLatin1(name));
}

inline DownloadManagerDlg *downloadWindow()
{
    // Returns the first DownloadManagerDlg among the top-level widgets, or null when none is open.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *dlg = qobject_cast<DownloadManagerDlg *>(w))
            return dlg;
    }
    return nullptr;
}

// Ticks every row through the header box and starts their download into `folder`.
inline void downloadEveryRow(FileInfoDlg *dlg, const QString &folder)
{
    // The save folder is typed in first, then the header box ticks every row, and BtnOpen starts
    // the download last.
    child<QLineEdit>(dlg, "lineEdit_savePath")->setText(folder);
    dlg->headerCheckBox()->click();
    child<QPushButton>(dlg, "BtnOpen")->click();
}

inline void tickRows(FileInfoDlg *dlg, const QList<int> &rows)
{
    for (int row : rows)
        dlg->setRowTicked(row, true);
}

// Clicks the tick box of table row `row` where the table's style draws it.
inline void clickTickBox(FileInfoDlg *dlg, int row)
{
    QTableWidget *table = child<QTableWidget>(dlg, "tableWidget");
    // Builds a view option like the table's own, with a check indicator, so the style itself gives
    // the box's rectangle. Clicking its centre hits the box under any style.
    QStyleOptionViewItem option;
    option.initFrom(table->viewport());
    option.rect = table->visualItemRect(table->item(row, 0));
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = table->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, table);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
}

inline QString cell(FileInfoDlg *dlg, int row, int column)
{
    QTableWidgetItem *item = child<QTableWidget>(dlg, "tableWidget")->item(row, column);
    return item ? item->text() : QStringLiteral("<none>");
}

inline QStringList fileColumn(FileInfoDlg *dlg)
{
    QStringList names;
    // Column 1 is read as the file name of each row.
    for (int row = 0; row < child<QTableWidget>(dlg, "tableWidget")->rowCount(); ++row)
        names.append(cell(dlg, row, 1));
    return names;
}

inline DownloadWidget *rowOf(DownloadManagerDlg *window, const QString &name)
{
    // A null window yields null. Matching on "/" plus the name keeps "a.bin" from matching a path
    // ending in "xa.bin".
    for (int i = 0; window && i < window->rowCount(); ++i) {
        if (window->row(i)->filePath().endsWith(QLatin1Char('/') + name))
            return window->row(i);
    }
    return nullptr;
}
} // namespace ClientTestSupport

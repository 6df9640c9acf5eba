#pragma once

#include <QFrame>
#include <QModelIndex>

class DirFileTableModel;
class QTableView;
class QTextEdit;
class QToolButton;

// The local file list of the left panel: the recordings of one folder with
// the current one highlighted, and the folder's path under them. A
// double-click asks the main window to open the file.
class DirFileListWidget : public QFrame
{
    Q_OBJECT

public:
    explicit DirFileListWidget(QWidget *parent = nullptr);

    void setDirPath(const QString &path);
    void selectFile(const QString &name);
    void markNone();
    QString nextFileName();
    QString previousFileName();
    void setControlsEnabled(bool enabled);

    DirFileTableModel *model() const { return fileModel; }
    QTableView *table() const { return fileTableView; }
    QTextEdit *pathField() const { return dirName; }

signals:
    void fileOpen(QString fileName);
    void dirClicked();

public slots:
    void doubleClickItem(QModelIndex index);

private:
    void showCurrentRow();

    QTableView *fileTableView = nullptr;
    QToolButton *directory = nullptr;
    QTextEdit *dirName = nullptr;
    DirFileTableModel *fileModel = nullptr;
};

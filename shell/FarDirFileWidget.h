#pragma once

#include <QFrame>
#include <QString>
#include <QStringList>

class QTreeWidgetItem;

namespace Ui {
class FarDirFileWidget;
}

// The remote-file tree: lists the recordings that the cloud client has just
// downloaded as group, number and file, keeps them in tree order as a list
// with one current file and moves that file backward, forward or to a
// double-clicked leaf, marking it in the tree. It opens nothing itself: the
// main window joins saveDir and currentFileName and reads that file.
class FarDirFileWidget : public QFrame
{
    Q_OBJECT

public:
    explicit FarDirFileWidget(QWidget *parent = nullptr);
    ~FarDirFileWidget() override;

    // Reads the client's download list again and rebuilds the tree; true
    // when at least one file is listed, the first then being current.
    bool loadDownloadedFiles();
    // Step the current file, wrapping at both ends; only with a loaded list.
    void previousFile();
    void nextFile();
    // Marks the leaf of that downloaded file, or none for a name the tree
    // does not hold; the current file, where the steps go on from, stays.
    void markFile(const QString &downloadedName);

    // The current file's name as it was downloaded.
    QString currentFileName;
    // The download folder exactly as the client wrote it.
    QString saveDir;
    // The last load listed at least one file.
    bool loaded = false;

signals:
    void farFileOpen(QString strFileName);

private slots:
    void on_Mytree_itemDoubleClicked(QTreeWidgetItem *item, int column);

private:
    void fillTree(const QString &folder, const QStringList &downloadedNames);
    void addLeaf(QTreeWidgetItem *parent, const QString &folder, const QString &shown, const QString &downloadedName);
    void stepTo(int index);
    QTreeWidgetItem *leafOf(const QString &fullName) const;
    // The one marked leaf becomes `leaf` (none for null).
    void markOnly(QTreeWidgetItem *leaf);
    static void markLeaf(QTreeWidgetItem *leaf);
    static void unmarkLeaf(QTreeWidgetItem *leaf);

    Ui::FarDirFileWidget *ui;
    QStringList fileNames; // the navigation list, in tree order
    int currentIndex = 0;
    // Usually the current file's leaf; after a refused read, the shown one's.
    QTreeWidgetItem *markedLeaf = nullptr;
};

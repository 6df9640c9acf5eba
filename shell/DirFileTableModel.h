#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

// The recording files (".b2s" and ".rvd") of one folder with their sizes,
// and which of them is current. The main window walks it with next and
// previous.
class DirFileTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit DirFileTableModel(QObject *parent = nullptr);

    void setDirPath(const QString &path);
    QString dirPath() const { return folderPath; }
    void selectFile(const QString &name);
    // No row is current: after a failed read the list must not mark a file
    // that is not the one shown. The next step starts from the first row.
    void markNone();
    QString fileNameAt(int row) const;
    // -1 when the name is not listed.
    int rowOf(const QString &name) const { return names.indexOf(name); }
    // -1 while no row is current.
    int currentRow() const { return current; }
    QString nextFileName();
    QString previousFileName();

    // "2.000 k", "1.500 M", "512 bytes" (whole bytes up to 1024).
    static QString sizeText(qint64 bytes);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString shownName(int row) const;
    QString stepTo(int row);

    QStringList names;
    QVector<qint64> sizes;
    int current = 0;
    QString folderPath;
};

#ifndef FARDIRFILEWIDGET_H
#define FARDIRFILEWIDGET_H

#include <QString>
#include <QWidget>

// The remote-file tree of the cloud hand-off. For now it lists nothing and
// never loads; the tree comes with the cloud hand-off.
class FarDirFileWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FarDirFileWidget(QWidget *parent = nullptr);

    bool loadDownloadedFiles();
    void previousFile() {}
    void nextFile() {}

    QString folderPath;
    QString currentFileName;
    bool filesLoaded = false;

signals:
    void farFileOpen(QString strFileName);
};

#endif

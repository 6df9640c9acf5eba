#ifndef DIRFILELISTWIDGET_H
#define DIRFILELISTWIDGET_H

#include <QWidget>

// The local file list of the left panel. For now an empty panel that only
// offers the signals the main window listens to; the listing itself comes
// with the file roads.
class DirFileListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DirFileListWidget(QWidget *parent = nullptr);

signals:
    void fileOpen(QString name);
    void dirClicked();
};

#endif

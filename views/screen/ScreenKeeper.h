#pragma once
// Keeps a window, and every dialog opened from it, within the screen's
// available area each time one of them changes its size. Qt's own dialogs
// grow where they stand: the print dialog's "Options >>" makes it taller
// without moving it, past the bottom of a netbook's 1024 x 600 screen.
// Where a dialog first opens stays Qt's to choose, and menus and lists that
// pop up place themselves.

#include <QObject>

class QWidget;

class ScreenKeeper : public QObject
{
    Q_OBJECT

public:
    // Keeps window and the dialogs opened from it on the screen for as long
    // as window lives.
    static void keep(QWidget *window);

    ~ScreenKeeper() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ScreenKeeper(QWidget *window);
    bool isKept(const QWidget *widget) const;

    QWidget *keptWindow;
};

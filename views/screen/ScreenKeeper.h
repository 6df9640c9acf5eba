#pragma once
// Keeps a window, and every window opened from it, within the screen's
// available area each time one of them is shown or changes its size. Qt's
// own dialogs grow where they stand: the print dialog's "Options >>" makes it
// taller without moving it, past the bottom of a netbook's 1024 x 600 screen,
// and the dialogs it opens in turn (printer properties, the output file) are
// Qt's to place.

#include <QObject>

class QWidget;

class ScreenKeeper : public QObject
{
    Q_OBJECT

public:
    // Keeps window and the windows opened from it on the screen for as long
    // as window lives.
    static void keep(QWidget *window);

    ~ScreenKeeper() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ScreenKeeper(QWidget *window);
    bool opensFromKeptWindow(const QWidget *window) const;

    QWidget *keptWindow;
};

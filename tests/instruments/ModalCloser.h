#pragma once
// Closes the modal dialogs an action opens and keeps what they said, so a
// test of a button that shows a message box never hangs.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

class ModalCloser
{
public:
    // How to close a dialog that is not a message box (default: close()).
    std::function<void(QWidget *)> closeDialog = [](QWidget *w) { w->close(); };

    void run(const std::function<void()> &action)
    {
        QTimer timer;
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] { closeModal(); });
        timer.start();
        action();
        timer.stop();
    }

    QStringList messages;
    QStringList titles;
    QStringList others;

private:
    void closeModal()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            messages << box->text();
            titles << box->windowTitle();
            box->done(QMessageBox::Ok);
            return;
        }
        others << modal->metaObject()->className();
        closeDialog(modal);
    }
};

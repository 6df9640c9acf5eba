/*
 * Handlers are queued through then and its wrappers. run starts a 5 ms timer and then calls the
 * action. The modal loop of each dialog the action opens lets the timer fire, and each newly seen
 * active modal widget goes to the next handler. The texts the handlers read, and each dialog with
 * no handler or of the wrong type, are collected in lists that a test queries afterwards.
 */
#pragma once
// Answers the modal dialogs that a tested action opens (message boxes, file
// dialogs), one handler per dialog in the order they appear, so that
// QMessageBox::information and QFileDialog's static functions return.

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <queue>

class ModalAnswerer
{
public:
    using Handler = std::function<void(QWidget *)>;

    // Queues the handler behind the earlier ones and returns the answerer so that calls chain, as
    // in chooseFile(path).readMessage().
    ModalAnswerer &then(Handler handler)
    {
        handlers.push(std::move(handler));
        return *this;
    }

    // Handlers for the usual answers.
    ModalAnswerer &chooseFile(const QString &path)
    {
        // The lambda captures this, so the answerer must outlive the run in which the handler
        // fires. A dialog of another type is recorded as unexpected and closed, which lets the
        // action go on.
        return then([path, this](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            if (!dialog) {
                unexpectedDialogs << w->metaObject()->className();
                w->close();
                return;
            }
            // selectFile leaves the name field alone while it has the focus.
            if (QWidget *focused = dialog->focusWidget())
                focused->clearFocus();
            dialog->selectFile(path);
            static_cast<QDialog *>(dialog)->accept(); // QFileDialog hides accept()
        });
    }
    ModalAnswerer &cancelFile()
    {
        // Closing rejects the dialog, so the file-dialog call returns as cancelled. Any dialog
        // type is closed here without a type check.
        return then([](QWidget *w) { w->close(); });
    }
    ModalAnswerer &readMessage()
    {
        return then([this](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box) {
                unexpectedDialogs << w->metaObject()->className();
                w->close();
                return;
            }
            // Text, title and icon are appended together, so index k of each list describes the
            // same box.
            seenMessages << box->text();
            seenTitles << box->windowTitle();
            seenIcons << box->icon();
            // A box without an Ok button is closed instead.
            if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->close();
        });
    }

    void run(const std::function<void()> &action)
    {
        // The timer lives on this stack frame, so it fires only while action() runs a nested event
        // loop such as a modal exec. An action that opens no dialog returns before any tick.
        QTimer timer;
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] { answer(); });
        timer.start();
        action();
        timer.stop();
    }

    QStringList messages() const { return seenMessages; }
    QStringList titles() const { return seenTitles; }
    QList<QMessageBox::Icon> icons() const { return seenIcons; }
    QStringList unexpected() const { return unexpectedDialogs; }
    // True only when every queued handler has been used. Handlers left over after run stay queued.
    bool allAnswered() const { return handlers.empty(); }

private:
    void answer()
    {
        // Polled every 5 ms. With no modal widget up there is nothing to answer.
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // The same dialog is seen on each tick until it goes away, so it is handed to a handler
        // only once. The 5000 ms limit counts from that hand-over.
        if (modal == last) {
            // A dialog the handler could not close would hang the test.
            if (sinceAnswer.elapsed() > 5000) {
                unexpectedDialogs << QStringLiteral("unanswered ") + modal->metaObject()->className();
                modal->close();
            }
            return;
        }
        sinceAnswer.start();
        last = modal;
        // Dialogs beyond the queued handlers are recorded and closed rather than left open.
        if (handlers.empty()) {
            unexpectedDialogs << modal->metaObject()->className();
            modal->close();
            return;
        }
        // The handler is popped before it is called. A dialog opened from inside the handler
        // therefore gets the next handler.
        Handler handler = std::move(handlers.front());
        handlers.pop();
        handler(modal);
    }

    std::queue<Handler> handlers;
    // QPointer turns null when the widget is deleted, so a later dialog never compares equal to a
    // destroyed one.
    QPointer<QWidget> last;
    QElapsedTimer sinceAnswer;
    QStringList seenMessages;
    QStringList seenTitles;
    QList<QMessageBox::Icon> seenIcons;
    QStringList unexpectedDialogs;
};

#pragma once
// Guards a test that clicks commands: any modal widget that opens while the
// watchdog lives is recorded and closed, so an unexpected dialog makes the
// test fail instead of hanging in the dialog's event loop until ctest's
// timeout.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class ModalWatchdog
{
public:
    // A window that is already modal when the watchdog starts (the main
    // window may be) is the test's own and left alone.
    ModalWatchdog()
        : alreadyModal(QApplication::activeModalWidget())
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] { closeModal(); });
        timer.start();
    }

    // What opened, as "class 'title'", in order.
    const QStringList &opened() const { return seen; }

private:
    void closeModal()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == alreadyModal)
            return;
        seen << QStringLiteral("%1 '%2'").arg(QLatin1String(modal->metaObject()->className()), modal->windowTitle());
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    }

    QPointer<QWidget> alreadyModal;
    QTimer timer;
    QStringList seen;
};

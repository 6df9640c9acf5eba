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
    using Handler = std::function<void(QWidget*)>;

    ModalAnswerer& then(Handler handler)
    {
        m_handlers.push(std::move(handler));
        return *this;
    }

    // Handlers for the usual answers.
    ModalAnswerer& chooseFile(const QString& path)
    {
        return then([path, this](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (!dialog) {
                m_unexpected << w->metaObject()->className();
                w->close();
                return;
            }
            // selectFile leaves the name field alone while it has the focus.
            if (QWidget* focused = dialog->focusWidget())
                focused->clearFocus();
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides accept()
        });
    }
    ModalAnswerer& cancelFile()
    {
        return then([](QWidget* w) { w->close(); });
    }
    ModalAnswerer& readMessage()
    {
        return then([this](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box) {
                m_unexpected << w->metaObject()->className();
                w->close();
                return;
            }
            m_messages << box->text();
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->close();
        });
    }

    void run(const std::function<void()>& action)
    {
        QTimer timer;
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] { answer(); });
        timer.start();
        action();
        timer.stop();
    }

    QStringList messages() const { return m_messages; }
    QStringList unexpected() const { return m_unexpected; }
    bool allAnswered() const { return m_handlers.empty(); }

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (modal == m_last) {
            // A dialog the handler could not close would hang the test.
            if (m_sinceAnswer.elapsed() > 5000) {
                m_unexpected << QStringLiteral("unanswered ") + modal->metaObject()->className();
                modal->close();
            }
            return;
        }
        m_sinceAnswer.start();
        m_last = modal;
        if (m_handlers.empty()) {
            m_unexpected << modal->metaObject()->className();
            modal->close();
            return;
        }
        Handler handler = std::move(m_handlers.front());
        m_handlers.pop();
        handler(modal);
    }

    std::queue<Handler> m_handlers;
    QPointer<QWidget> m_last;
    QElapsedTimer m_sinceAnswer;
    QStringList m_messages;
    QStringList m_unexpected;
};

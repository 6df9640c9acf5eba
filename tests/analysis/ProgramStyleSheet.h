#pragma once
// The program's own style sheet while an object of this class lives, so that
// a dialog is laid out as the program shows it.

#include <QApplication>
#include <QFile>

class ProgramStyleSheet
{
public:
    ProgramStyleSheet()
    {
        QFile file(QStringLiteral(":/style/style.qss"));
        if (file.open(QIODevice::ReadOnly))
            qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
    }
    ~ProgramStyleSheet() { qApp->setStyleSheet(QString()); }
    ProgramStyleSheet(const ProgramStyleSheet &) = delete;
    ProgramStyleSheet &operator=(const ProgramStyleSheet &) = delete;

    bool isLoaded() const { return !qApp->styleSheet().isEmpty(); }
};

#pragma once
// The program's English catalogue, installed while an object of this class
// lives (when asked for), so that a test sees a window as an English user
// does.

#include <QCoreApplication>
#include <QTranslator>

class EnglishCatalogue
{
public:
    explicit EnglishCatalogue(bool installed)
    {
        if (installed && translator.load(QStringLiteral(":/qm/Dravonel_en.qm")))
            QCoreApplication::installTranslator(&translator);
    }
    ~EnglishCatalogue() { QCoreApplication::removeTranslator(&translator); }
    EnglishCatalogue(const EnglishCatalogue &) = delete;
    EnglishCatalogue &operator=(const EnglishCatalogue &) = delete;

    bool isInstalled() const { return !translator.isEmpty(); }

private:
    QTranslator translator;
};

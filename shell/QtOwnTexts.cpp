#include "QtOwnTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void QtOwnTexts::follow(bool chinese)
{
    QTranslator &catalogue = chineseCatalogue();
    if (catalogue.isEmpty())
        return;
    // Installed twice, a translator would need two removals.
    QCoreApplication::removeTranslator(&catalogue);
    if (chinese)
        QCoreApplication::installTranslator(&catalogue);
}

bool QtOwnTexts::chineseAvailable()
{
    return !chineseCatalogue().isEmpty();
}

// "qt_zh_CN" gathers the catalogues of Qt's modules (qtbase, qtmultimedia);
// it is loaded once and lives as long as the program.
QTranslator &QtOwnTexts::chineseCatalogue()
{
    static QTranslator catalogue;
    static const bool loaded = catalogue.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qt"),
        QStringLiteral("_"), QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    Q_UNUSED(loaded);
    return catalogue;
}

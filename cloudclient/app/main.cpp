#include "LadingDlg.h"
#include "TarvexLanguage.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The Chinese build shows Qt's own texts (dialog buttons, context menus)
    // in Chinese too; Qt's catalogue comes with the system's Qt.
    QTranslator qtTexts;
    if (kTarvexIsChinese
        && qtTexts.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTexts);
    LadingDlg dlg;
    dlg.show();
    return app.exec();
}

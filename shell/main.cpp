// Brantel's start-up: resources, application, the platform's sides, English catalogue (loaded, not
// installed), Qt's Chinese texts, style sheet, then the main window shown maximised.
#include <QApplication>
#include <QTranslator>

#include "FontSetup.h"
#include "MallocSettings.h"
#include "MyMainWindow.h"
#include "ProgramPlatform.h"
#include "QtOwnTexts.h"
#include "StyleSheetText.h"

int main(int argc, char *argv[])
{
    MallocSettings::apply();
    Q_INIT_RESOURCE(brantel);
    QApplication app(argc, argv);
    ProgramPlatform::install();
    installFontSubstitutions();

    // Loaded but not installed: every start shows the Chinese texts, and the
    // language dialog installs it when English is chosen. A catalogue that
    // does not load leaves the translator empty, so English shows Chinese.
    QTranslator translator;
    translator.load(QStringLiteral(":/qm/Dravonel_en.qm"), QString(), QString(), QString());
    // Qt's own dialogs and buttons speak the start language too.
    QtOwnTexts::follow(true);

    app.setStyleSheet(readStyleSheetText(QStringLiteral(":/style/style.qss")));

    MyMainWindow window(&translator, nullptr);
    window.show();
    window.showMaximized();
    return app.exec();
}

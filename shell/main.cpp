// Brantel's start-up: resources, application, English catalogue (loaded, not
// installed), style sheet, then the main window shown maximised.
#include <QApplication>
#include <QFile>
#include <QTranslator>

#include "FontSetup.h"
#include "MyMainWindow.h"

namespace {
// The sheet is UTF-8 text; a NUL byte in it ends it.
QString readStyleSheet(QFile &file)
{
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}
} // namespace

int main(int argc, char *argv[])
{
    Q_INIT_RESOURCE(brantel);
    QApplication app(argc, argv);
    installFontSubstitutions();

    QTranslator translator;
    translator.load(QStringLiteral(":/qm/Dravonel_en.qm"), QString(), QString(), QString());

    QFile styleFile(QStringLiteral(":/style/style.qss"));
    app.setStyleSheet(readStyleSheet(styleFile));
    styleFile.close();

    MyMainWindow window(&translator, nullptr);
    window.show();
    window.showMaximized();
    return app.exec();
}

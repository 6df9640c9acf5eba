#include "LadingDlg.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    LadingDlg dlg;
    dlg.show();
    return app.exec();
}

// The language command: the dialog installs or removes the English
// translator; the change event then re-translates the window (TextSet).
#include "MyMainWindow.h"

#include "LanguageDlg.h"

void MyMainWindow::tabLanguage()
{
    LanguageDlg dialog(translator, nullptr);
    dialog.openOn(record.language != 0);
    if (dialog.exec() == QDialog::Accepted)
        record.language = dialog.chineseSelected ? 1 : 0;
}

#pragma once

#include <QString>

class QDialog;

// Gives a stand-in dialog a note and a close button, so that running it
// modally shows what is missing and returns when the user closes it.
void fillPlaceholderDialog(QDialog *dialog, const QString &name);

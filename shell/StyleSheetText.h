#pragma once

#include <QString>

// Reads the application style sheet: the whole file as UTF-8 text, cut at the
// first NUL byte. A missing or unreadable file gives the empty text, so the
// program then runs with the toolkit's own look.
QString readStyleSheetText(const QString &path);

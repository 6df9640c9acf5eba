#pragma once

#include <QString>

// A name (of a file, typically) made fit to stand on one line of a text or
// a report, visibly and so that it reads back one way: each control
// character and each line or paragraph separator becomes an escape as in C
// ("\n", "\r", "\t", "\x1b", "\u2028"), and a backslash is doubled, so that
// "a\nb" can only have been a name with a line break in it. Everything else
// stays as it is.
QString oneLineName(const QString &name);

#pragma once

#include <QString>

// A text that comes from outside (an instrument's name, a file header) made
// fit to be one folder or file name: separators, "..", characters Windows
// refuses and control characters become "_"; a name left empty or made of
// dots only becomes fallback.
QString safeFileNamePart(const QString &text, const QString &fallback);

#pragma once

#include <QString>

// An 8-bit text field of a recording header as UTF-8, cut at its NUL or,
// when the field is full, at the field's end (never read past it).
inline QString headerText(const unsigned char *field, int fieldBytes)
{
    int length = 0;
    while (length < fieldBytes && field[length] != 0)
        ++length;
    return QString::fromUtf8(reinterpret_cast<const char *>(field), length);
}

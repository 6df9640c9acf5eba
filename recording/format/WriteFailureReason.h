#pragma once

#include <QString>

#include "TranslatableText.h"

// Why a file could not be written at a path, in words the user can act on:
// a folder of that name in the way, or a plain file where one of the
// folders should be, is said as such, where the system's own words ("Is a
// directory", "Not a directory") would leave the user guessing; otherwise
// the system's reason as the file device tells it (errno's text, such as
// "Read-only file system"), which stays in the system's words in either
// language. Our own reasons keep their source text, so that a window can
// say them again after a language switch.
TranslatableText writeFailureReason(const QString &path, const QString &systemReason);

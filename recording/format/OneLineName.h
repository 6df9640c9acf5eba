#pragma once

#include <QString>

// A name (of a file, typically) made fit to stand on one line of a text or
// a report, visibly and so that it reads back one way: each control
// character and each line or paragraph separator becomes an escape as in C
// ("\n", "\r", "\t", "\x1b", "\u2028"), and a backslash is doubled, so that
// "a\nb" can only have been a name with a line break in it. The invisible
// characters that steer the direction of text (overrides, embeddings,
// isolates and marks, such as U+202E) become escapes too ("\u202e"): left
// as they are, they would turn the rest of the line around, so that
// "report\u202efdp.rvd" would read as "reportdvr.pdf" and a sentence after
// the name would read backwards. Everything else stays as it is, letters of
// right-to-left scripts included.
QString oneLineName(const QString &name);

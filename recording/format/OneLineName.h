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
// the name would read backwards. So do the characters that show nothing at
// all, such as the zero width space, the word joiner, the byte order mark
// and the soft hyphen ("\u200b", "\u2060", "\ufeff", "\xad"; beyond
// U+FFFF as "\U000e0041"): otherwise "zw\u200b_1.rvd" and "zw_1.rvd" would
// look like one name. Everything else stays as it is, letters of
// right-to-left scripts included, and so do the invisible characters that
// scripts shape their letters with, such as the zero width joiner and
// non-joiner and the variation selectors.
QString oneLineName(const QString &name);

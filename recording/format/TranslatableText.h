#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// A text that can be said again in another language: its source text with
// the translation context, and what goes into its %1, %2, ... Each argument
// is such a text too, so that a reason of our own inside a sentence follows
// the language as well. A text that comes from elsewhere already in its
// words (an instrument's report, the system's errno text) is kept as it is.
// Free of widgets: the reader keeps its reasons in this form and the window
// says them in the language in force whenever it shows them.
class TranslatableText
{
public:
    TranslatableText() = default;
    // A text from elsewhere, the same in every language.
    TranslatableText(const QString &text);
    TranslatableText(const char *context, const char *source, std::vector<TranslatableText> arguments = {});

    // The text in the language installed now.
    QString text() const;
    bool isEmpty() const { return source.isEmpty() && fixedText.isEmpty(); }

private:
    QByteArray context;
    QByteArray source;
    std::vector<TranslatableText> arguments;
    QString fixedText;
};

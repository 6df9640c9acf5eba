#include "TranslatableText.h"

#include <QCoreApplication>

namespace {
// Puts argument n for each %n in one pass, so that an argument that holds a
// "%2" of its own (a file name) is never filled in again.
QString filledIn(const QString &pattern, const QStringList &arguments)
{
    QString text;
    text.reserve(pattern.size());
    for (int i = 0; i < pattern.size(); ++i) {
        const bool marker = pattern.at(i) == QLatin1Char('%') && i + 1 < pattern.size();
        const int number = marker ? pattern.at(i + 1).digitValue() : -1;
        if (number >= 1 && number <= arguments.size()) {
            text += arguments.at(number - 1);
            ++i;
        } else {
            text += pattern.at(i);
        }
    }
    return text;
}
} // namespace

TranslatableText::TranslatableText(const QString &text)
    : fixedText(text)
{
}

TranslatableText::TranslatableText(const char *context, const char *source, std::vector<TranslatableText> arguments)
    : context(context)
    , source(source)
    , arguments(std::move(arguments))
{
}

QString TranslatableText::text() const
{
    if (source.isEmpty())
        return fixedText;
    QStringList filled;
    for (const TranslatableText &argument : arguments)
        filled << argument.text();
    return filledIn(QCoreApplication::translate(context.constData(), source.constData()), filled);
}

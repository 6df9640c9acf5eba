#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// A status-line message that can be said again in another language: its
// source text with the translation context, and what goes into its %1, %2,
// ... Each argument is a message too, so that a reason of our own follows
// the language as well. A text that comes from elsewhere already in its
// words (an instrument's report, a system error) is kept as it is.
class StatusMessage
{
public:
    StatusMessage() = default;
    // A text from elsewhere, the same in every language.
    StatusMessage(const QString &text);
    StatusMessage(const char *context, const char *source, std::vector<StatusMessage> arguments = {});

    // The message in the language in force now.
    QString text() const;
    bool isEmpty() const { return source.isEmpty() && fixedText.isEmpty(); }

private:
    QByteArray context;
    QByteArray source;
    std::vector<StatusMessage> arguments;
    QString fixedText;
};

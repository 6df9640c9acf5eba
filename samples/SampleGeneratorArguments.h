#pragma once

#include <QString>
#include <QStringList>

// What sample_generator was asked to do. Anything that looks like an option
// and is not one is refused before a folder is made, so that a mistyped
// option never becomes a folder of recordings named after it.
class SampleGeneratorArguments
{
public:
    enum class Action { Write, ShowUsage, Refuse };

    static SampleGeneratorArguments parse(const QStringList &arguments);
    static QString usage();

    Action action() const { return m_action; }
    bool large() const { return m_large; }
    QString folder() const { return m_folder; }
    // Why the arguments were refused, one line, without the usage.
    QString problem() const { return m_problem; }

private:
    static SampleGeneratorArguments refused(const QString &problem);

    Action m_action = Action::Refuse;
    bool m_large = false;
    QString m_folder;
    QString m_problem;
};

/*
 * Turns sample_generator's arguments into one action. Help wins at once, every other argument
 * starting with '-' must be '--large', and exactly one plain argument becomes the folder. Any
 * other outcome is Refuse, with a one-line problem.
 */
#include "SampleGeneratorArguments.h"

SampleGeneratorArguments SampleGeneratorArguments::parse(const QStringList &arguments)
{
    SampleGeneratorArguments parsed;
    QStringList folders;
    for (const QString &argument : arguments) {
        // Help returns before later arguments are read, so '--help --bogus' shows the usage, but
        // '--bogus --help' is refused.
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            parsed.m_action = Action::ShowUsage;
            return parsed;
        }
        if (argument == QLatin1String("--large"))
            parsed.m_large = true;
        else if (argument.startsWith(QLatin1Char('-')))
            return refused(QStringLiteral("unknown option %1").arg(argument));
        else
            folders.append(argument);
    }
    if (folders.isEmpty())
        return refused(QStringLiteral("no folder given"));
    // Two folders are refused with their count, as in 'one folder only, given 2'.
    if (folders.size() > 1)
        return refused(QStringLiteral("one folder only, given %1").arg(folders.size()));
    parsed.m_folder = folders.first();
    parsed.m_action = Action::Write;
    return parsed;
}

QString SampleGeneratorArguments::usage()
{
    return QStringLiteral("usage: sample_generator [--large] FOLDER");
}

SampleGeneratorArguments SampleGeneratorArguments::refused(const QString &problem)
{
    SampleGeneratorArguments parsed;
    parsed.m_action = Action::Refuse;
    parsed.m_problem = problem;
    return parsed;
}

// The sample generator's command line: a folder, --large, --help, and
// nothing else, so that a mistyped option never becomes a folder.

#include "TestSampleGeneratorArguments.h"

#include "SampleGeneratorArguments.h"

#include <QtTest>

using Action = SampleGeneratorArguments::Action;
// Registers Action with the meta-type system, so that addColumn<Action> and QFETCH can carry it in
// the test table.
Q_DECLARE_METATYPE(Action)

void TestSampleGeneratorArguments::arguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("large");
    QTest::addColumn<QString>("folder");
    // A null string, the folder expected whenever nothing is written.
    const QString none;
    QTest::newRow("folder") << QStringList { "out" } << Action::Write << false << "out";
    QTest::newRow("large first") << QStringList { "--large", "out" } << Action::Write << true << "out";
    QTest::newRow("large last") << QStringList { "out", "--large" } << Action::Write << true << "out";
    QTest::newRow("help") << QStringList { "--help" } << Action::ShowUsage << false << none;
    // Help wins over a folder given beside it, and no folder is reported.
    QTest::newRow("short help beside a folder") << QStringList { "out", "-h" } << Action::ShowUsage << false << none;
    QTest::newRow("unknown long option") << QStringList { "--version" } << Action::Refuse << false << none;
    // An unknown option is refused even beside a valid folder; it is never taken as the folder.
    QTest::newRow("unknown option beside a folder") << QStringList { "-x", "out" } << Action::Refuse << false << none;
    QTest::newRow("nothing") << QStringList {} << Action::Refuse << false << none;
    // large is compared only on Write rows, so the true here is never checked.
    QTest::newRow("large alone") << QStringList { "--large" } << Action::Refuse << true << none;
    QTest::newRow("two folders") << QStringList { "a", "b" } << Action::Refuse << false << none;
}

void TestSampleGeneratorArguments::arguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(bool, large);
    QFETCH(QString, folder);
    const SampleGeneratorArguments parsed = SampleGeneratorArguments::parse(arguments);
    QCOMPARE(parsed.action(), action);
    QCOMPARE(parsed.folder(), folder);
    if (action == Action::Write)
        QCOMPARE(parsed.large(), large);
    // A refusal must explain itself in problem, and every other action must leave problem empty.
    if (action == Action::Refuse)
        QVERIFY(!parsed.problem().isEmpty());
    else
        QVERIFY(parsed.problem().isEmpty());
}

// The name a save dialog's answer is written under: a name typed without
// the suffix of the chosen filter gets it, as the user expects.

#include "TestFileChooser.h"

#include "platform/FileChooser.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Stands in for the dialogs so that saveFileName runs without a window: chooseSaveFile returns the
// preset answer, and confirmReplace records each path it is asked about, then answers with
// replace.
class AnsweringChooser : public FileChooser
{
public:
    SaveChoice answer;
    bool replace = false;
    QStringList askedToReplace;

    Choice chooseRecording(QWidget *, const QString &) override { return Choice(); }
    SaveChoice chooseSaveFile(const QString &, const QString &) override { return answer; }
    bool confirmReplace(const QString &, const QString &path) override
    {
        askedToReplace << path;
        return replace;
    }
};

} // namespace

// Each row gives withFilterSuffix a typed name, the chosen filter and the offered filters, joined
// by ';;', with the name expected back.
void TestFileChooser::filterSuffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("filters");
    QTest::addColumn<QString>("expected");
    const QString word = QStringLiteral("*.doc;;*.docx;;*.odt");
    QTest::newRow("no suffix") << "/d/exp1"
                               << "*.txt"
                               << "*.txt"
                               << "/d/exp1.txt";
    QTest::newRow("filter's suffix") << "/d/exp1.txt"
                                     << "*.txt"
                                     << "*.txt"
                                     << "/d/exp1.txt";
    // Suffixes compare without regard to case, so the upper-case .TXT counts and nothing is added.
    QTest::newRow("upper case") << "/d/EXP1.TXT"
                                << "*.txt"
                                << "*.txt"
                                << "/d/EXP1.TXT";
    // A dot followed by text that matches no offered suffix belongs to the name, so .pdf still
    // goes after 2024.03.15.
    QTest::newRow("dotted date") << "/d/blast 2024.03.15"
                                 << "*.pdf"
                                 << "*.pdf"
                                 << "/d/blast 2024.03.15.pdf";
    // A trailing dot is not doubled: exp1. becomes exp1.txt, not exp1..txt.
    QTest::newRow("trailing dot") << "/d/exp1."
                                  << "*.txt"
                                  << "*.txt"
                                  << "/d/exp1.txt";
    // Only the last path component is searched for a suffix, so the dot in d.v2 does not count.
    QTest::newRow("dot in folder only") << "/d.v2/exp1"
                                        << "*.pdf"
                                        << "*.pdf"
                                        << "/d.v2/exp1.pdf";
    QTest::newRow("second filter chosen") << "/d/r"
                                          << "*.docx" << word << "/d/r.docx";
    // A name already ending in any offered suffix is kept, even when another filter was chosen.
    QTest::newRow("another offered suffix") << "/d/r.odt"
                                            << "*.doc" << word << "/d/r.odt";
    // With no filter chosen, the first one offered, *.doc, supplies the suffix.
    QTest::newRow("none chosen: the first") << "/d/r"
                                            << "" << word << "/d/r.doc";
    // The suffix comes from the pattern in parentheses, not from the description before it.
    QTest::newRow("described filter") << "/d/exp1"
                                      << "txt data(*.txt)"
                                      << "txt data(*.txt)"
                                      << "/d/exp1.txt";
    // A cancelled dialog's empty name stays empty instead of becoming .txt.
    QTest::newRow("cancelled") << ""
                               << "*.txt"
                               << "*.txt"
                               << "";
}

void TestFileChooser::filterSuffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QFETCH(QString, filters);
    QFETCH(QString, expected);
    QCOMPARE(FileChooser::withFilterSuffix(typed, chosen, filters), expected);
}

// The dialog confirmed the name typed, not the one with the suffix: an
// existing file of that name is replaced only when the user says so.
void TestFileChooser::addedSuffixAsksBeforeReplacing()
{
    QTemporaryDir folder;
    QFile existing(folder.filePath(QStringLiteral("exp1.txt")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();

    AnsweringChooser chooser;
    chooser.answer = { folder.filePath(QStringLiteral("exp1")), QStringLiteral("*.txt") };
    // The dialog answers exp1 while exp1.txt exists, so the added suffix leads to a replace
    // question; refusing it gives an empty name, as cancelling would.
    QCOMPARE(chooser.saveFileName(QStringLiteral("Save"), QStringLiteral("*.txt")), QString());
    // The question names the suffixed path, and is asked once.
    QCOMPARE(chooser.askedToReplace, QStringList { existing.fileName() });
    chooser.replace = true;
    // Agreeing returns that suffixed path.
    QCOMPARE(chooser.saveFileName(QStringLiteral("Save"), QStringLiteral("*.txt")), existing.fileName());

    // Control: the name the dialog confirmed itself is not asked about again.
    chooser.askedToReplace.clear();
    // The dialog now answers with the full name itself, so no suffix is added.
    chooser.answer.file = existing.fileName();
    QCOMPARE(chooser.saveFileName(QStringLiteral("Save"), QStringLiteral("*.txt")), existing.fileName());
    QVERIFY(chooser.askedToReplace.isEmpty());
}

/*
 * Drives every output path of the report dialog from end to end: PDF export, printing at several
 * resolutions, print preview, OpenDocument export, and .doc/.docx export through a document
 * converter. That converter is faked, held on its thread, absent, made to hang, or a real
 * LibreOffice. ReportUnderTest builds the eight-channel fixture with two pictures and clicks a
 * button while a ModalAnswerer answers the file dialog and reads any message; InstalledSides puts
 * a converter in place for the rest of a test. Outputs are read back by pdftotext and by a python3
 * script, and TemporaryFolderWatch points TMPDIR at an empty folder so that files left behind can
 * be counted.
 */
#include "TestReportOutput.h"

#include "../common/InstalledSides.h"
#include "EnglishCatalogue.h"
#include "FakeConverter.h"
#include "ModalAnswerer.h"
#include "ReportFixture.h"
#include "ReportPrintDlg.h"
#include "ReportPrinter.h"
#include "ReportTextLines.h"
#include "WordEngine.h"
#include "platform/LibreOfficeConverter.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

// Longer than LibreOffice's own limit for one conversion.
constexpr int kExportWatchdogMs = 240000;

// Lists an OpenDocument file's members, then its text, one paragraph a line.
const char kOdtReader[] = R"py(
import html, re, sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
print("\n".join(z.namelist()))
print("--text--")
x = z.read("content.xml").decode("utf-8")
x = re.sub(r"</text:p>|</text:h>|<text:line-break/>|<text:tab/>", "\n", x)
x = re.sub(r'<text:s text:c="(\d+)"/>', lambda m: " " * int(m.group(1)), x)
x = re.sub(r"<text:s/>", " ", x)
x = re.sub(r"<[^>]+>", "", x)
print(html.unescape(x))
)py";

// Failure here includes a crash, since exitCode() means something only after a normal exit. A
// failure or a minute's timeout gives an empty string.
QString runTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The zip's members in stored order, then the paragraphs of content.xml as the script prints them,
// passed through reportLines.
struct OdtListing
{
    QStringList members;
    QStringList lines;
};

OdtListing readOdt(const QString &path)
{
    // The path goes to the script as argv[1], after -c and the script text.
    const QString out = runTool(QStringLiteral("python3"), { QStringLiteral("-c"), QLatin1String(kOdtReader), path });
    // The separator is matched together with its line end. Its nine characters, the eight of
    // "--text--" and the newline, are skipped so that the text starts at the first paragraph. A
    // missing separator, as when python3 fails and prints nothing, gives an empty listing.
    const int split = out.indexOf(QStringLiteral("--text--\n"));
    if (split < 0)
        return {};
    return { out.left(split).split('\n', Qt::SkipEmptyParts), reportLines(out.mid(split + 9)) };
}

// Gives the first bytes or, when the file cannot be opened, an empty array, which no expected
// signature such as "%PDF-" equals.
QByteArray fileHead(const QString &path, int bytes)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}

// The report of the eight-channel fixture with two channel pictures.
struct ReportUnderTest
{
    // The dialog takes raw pointers to the record, settings and images and is declared last, so it
    // is destroyed before them.
    std::unique_ptr<TRecordData> record = ReportFixture::eightChannels();
    ReportSetInfo settings = ReportFixture::settings({ 1, 2, 3, 4, 5, 6, 7, 8 });
    QVector<QImage> images;
    std::unique_ptr<ReportPrintDlg> dialog;

    ReportUnderTest()
    {
        // Two plain pictures of different colours, so that an output can be counted as holding two
        // pictures.
        for (QColor colour : { QColor(Qt::darkGreen), QColor(Qt::darkRed) }) {
            QImage image(550, 150, QImage::Format_RGB32);
            image.fill(colour);
            images << image;
        }
        dialog = std::make_unique<ReportPrintDlg>(record.get(), &settings, &images);
    }

    // Null if no button has that object name; callers click the result straight away.
    QPushButton *button(const char *name) { return dialog->findChild<QPushButton *>(QLatin1String(name)); }

    // Clicks the button and answers its file dialog with path (then reads
    // the message that may follow). A word-processor export is waited for:
    // it ends on its own thread, within the converter's own time limit.
    QStringList exportTo(const char *buttonName, const QString &path)
    {
        // Unlike the documents test, an unexpected dialog or a watchdog timeout only warns here.
        // The messages returned are what the tests compare, and the list is empty when the export
        // said nothing.
        ModalAnswerer answerer;
        answerer.chooseFile(path).readMessage();
        QSignalSpy ended(dialog.get(), &ReportPrintDlg::wordExportFinished);
        answerer.run([&] {
            button(buttonName)->click();
            if (dialog->wordExportRunning() && !ended.wait(kExportWatchdogMs))
                qWarning() << "the word-processor export did not end";
        });
        if (!answerer.unexpected().isEmpty())
            qWarning() << "unexpected dialogs" << answerer.unexpected();
        return answerer.messages();
    }

    // After a successful export the status label ends with the path that was written, and the
    // tests compare against that.
    QString note() const { return dialog->findChild<QLabel *>(QStringLiteral("label"))->text(); }
};

// A converter held inside its conversion until the test lets it go, as a
// slow LibreOffice is. It is let go at the latest when it goes, so that a
// failing test cannot leave a thread waiting for ever.
class HeldConverter : public FakeConverter
{
public:
    // Enough permits to free a conversion still blocked in acquire() before the semaphores are
    // destroyed with the object.
    ~HeldConverter() override { letGo.release(1000); }
    bool convert(const QString &odtPath, const QString &format, const QString &outputFolder, QString *error) override
    {
        // entered lets the test see, through tryAcquire, that the conversion has begun on its
        // thread. letGo then blocks here until the test releases a permit.
        entered.release();
        letGo.acquire();
        return FakeConverter::convert(odtPath, format, outputFolder, error);
    }
    QSemaphore entered;
    QSemaphore letGo;
};

// Index of the first page holding the text, or -1. Two calls therefore compare page numbers, and a
// missing text is checked for on its own.
int pageHolding(const QStringList &pages, const QString &text)
{
    for (int i = 0; i < pages.size(); ++i)
        if (pages.at(i).contains(text))
            return i;
    return -1;
}

// Points the temporary folder of everything that follows at a folder of its
// own, so that a test can see what was left behind.
class TemporaryFolderWatch
{
public:
    // tempFolder is declared before wasSet and saved, so it is made first, under the temporary
    // folder in force before. TMPDIR is pointed at it only in the body.
    TemporaryFolderWatch()
        : wasSet(qEnvironmentVariableIsSet("TMPDIR"))
        , saved(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(tempFolder.path()));
    }
    // An empty TMPDIR is not an unset one: LibreOffice started later could
    // then make no temporary file and load no document.
    ~TemporaryFolderWatch()
    {
        if (wasSet)
            qputenv("TMPDIR", saved);
        else
            qunsetenv("TMPDIR");
    }
    QStringList leftOver() const
    {
        // Hidden entries are listed too, so leftovers whose names start with a dot count; "." and
        // ".." are excluded.
        return QDir(tempFolder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

private:
    QTemporaryDir tempFolder;
    bool wasSet;
    QByteArray saved;
};

} // namespace

void TestReportOutput::initTestCase()
{
    // Empty when pdftotext is not installed, and the tests that read PDFs skip on that.
    pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
}

void TestReportOutput::pdfKeepsChineseAsText()
{
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) not installed");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("报告.pdf"));
    ReportUnderTest report;
    QCOMPARE(report.exportTo("BtnWord", path), QStringList());
    QCOMPARE(fileHead(path, 5), QByteArray("%PDF-"));
    QVERIFY2(report.note().endsWith(QString::fromUtf8("已导出到 ") + path), qPrintable(report.note()));
    const QString text = runTool(pdftotext, { path, QStringLiteral("-") });
    // pdftotext finds these strings only when the PDF carries them as text that maps back to
    // characters.
    for (const char *expected :
        { "爆破振动测试报告", "数据评估", "Ya振动速度超出", "12.346", "白天,Na 通道噪声小于90dB(A)" })
        QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    // Only the PDF is in the folder: nothing temporary is left beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList { "报告.pdf" });
}

void TestReportOutput::unwritablePdfIsReported()
{
    const QString path = QStringLiteral("/nonexistent-folder/report.pdf");
    ReportUnderTest report;
    const QStringList messages = report.exportTo("BtnWord", path);
    QCOMPARE(messages.size(), 1);
    // The message is the fixed prefix, then the path, a line break and the system's text for a
    // missing folder, decoded in the local encoding.
    QVERIFY2(messages.at(0).startsWith(QString::fromUtf8("无法写入PDF文件：")), qPrintable(messages.at(0)));
    QVERIFY2(messages.at(0).endsWith("nonexistent-folder/report.pdf\n" + QString::fromLocal8Bit(std::strerror(ENOENT))),
        qPrintable(messages.at(0)));

    QTemporaryDir folder;
    // A plain file stands where a folder is expected, so writing "blocker/report.pdf" must fail
    // with a reason that names that file.
    QFile blocker(folder.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString reason;
    QVERIFY(!report.dialog->writePdf(blocker.fileName() + QStringLiteral("/report.pdf"), &reason));
    QCOMPARE(reason, QString::fromUtf8("%1 是文件，不是文件夹").arg(blocker.fileName()));
}

void TestReportOutput::printedPagesDoNotDependOnResolution_data()
{
    QTest::addColumn<int>("dpi");
    for (int dpi : { 300, 600, 1200 })
        QTest::addRow("%d dpi", dpi) << dpi;
}

void TestReportOutput::printedPagesDoNotDependOnResolution()
{
    QFETCH(int, dpi);
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) not installed");
    // Printed into a file, as the print dialog's "Print to File (PDF)"
    // leaves the printer, at the screen's resolution (the preview's) and at
    // a printer's.
    QTemporaryDir folder;
    ReportUnderTest report;
    QStringList pages[2];
    // The 96 dpi pass goes into pages[0] and the row's resolution into pages[1], since resolution
    // != 96 is false and then true. pdftotext separates pages with form feeds.
    for (const int resolution : { 96, dpi }) {
        const QString path = folder.filePath(QStringLiteral("%1.pdf").arg(resolution));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setResolution(resolution);
        ModalAnswerer answerer;
        answerer.run([&] { report.dialog->printAsChosen(&printer); });
        QCOMPARE(answerer.unexpected(), QStringList());
        pages[resolution != 96] = runTool(pdftotext, { path, QStringLiteral("-") }).split('\f', Qt::SkipEmptyParts);
    }
    // Every line of the report is there, whole, on as many pages.
    QString printed = pages[1].join(QString());
    // Whitespace is removed on both sides, so a line wrapped or spaced differently still counts;
    // only the characters and their order matter.
    printed.remove(QRegularExpression(QStringLiteral("\\s")));
    for (QString line : eightChannelReportLines()) {
        line.remove(QRegularExpression(QStringLiteral("\\s")));
        QVERIFY2(printed.contains(line), qPrintable(line));
    }
    // Both resolutions must print the same number of pages.
    QCOMPARE(pages[1].size(), pages[0].size());
}

void TestReportOutput::pdfTypedWithoutSuffixGetsPdf()
{
    QTemporaryDir folder;
    ReportUnderTest report;
    QCOMPARE(report.exportTo("BtnWord", folder.filePath(QStringLiteral("plain"))), QStringList());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList { "plain.pdf" });
    QCOMPARE(fileHead(folder.filePath(QStringLiteral("plain.pdf")), 5), QByteArray("%PDF-"));
    QVERIFY2(report.note().endsWith(QString::fromUtf8("已导出到 ") + folder.filePath(QStringLiteral("plain.pdf"))),
        qPrintable(report.note()));
}

void TestReportOutput::errorBoxIsAnErrorInEnglish()
{
    // Installed before the dialog is built, so the dialog's texts are the English ones, and it
    // stays for the whole test.
    const EnglishCatalogue english(true);
    QVERIFY(english.isInstalled());
    ReportUnderTest report;
    ModalAnswerer answerer;
    answerer.chooseFile(QStringLiteral("/nonexistent-folder/report.pdf")).readMessage();
    answerer.run([&] { report.button("BtnWord")->click(); });
    QVERIFY(answerer.unexpected().isEmpty());
    QCOMPARE(answerer.titles(), QStringList { "Error" });
    QCOMPARE(answerer.icons(), QList<QMessageBox::Icon> { QMessageBox::Critical });
    const QString message = answerer.messages().value(0);
    QVERIFY2(message.startsWith("Cannot write the PDF file: "), qPrintable(message));
    QVERIFY2(message.endsWith("report.pdf\n" + QString::fromLocal8Bit(std::strerror(ENOENT))), qPrintable(message));
}

void TestReportOutput::cancelledFileDialogsWriteNothing()
{
    ReportUnderTest report;
    FakeConverter converter;
    // The fake stays installed while sides lives. sides is declared after converter, so it is
    // removed before the converter goes.
    const InstalledSides sides([&](BrantelPlatform::Sides &s) { s.documentConverter = &converter; });
    for (const char *name : { "BtnWord", "BtnWordWord" }) {
        ModalAnswerer answerer;
        answerer.cancelFile();
        answerer.run([&] { report.button(name)->click(); });
        // Every queued answer, here the cancel, must have been used, which shows that the file
        // dialog did open.
        QVERIFY(answerer.allAnswered());
        QVERIFY2(answerer.unexpected().isEmpty(), qPrintable(answerer.unexpected().join(',')));
    }
    // No format recorded means the converter was never called, for either button.
    QVERIFY(converter.formats.isEmpty());
}

void TestReportOutput::previewOpensAndCloses()
{
    ReportUnderTest report;
    int pages = -1;
    ModalAnswerer answerer;
    // The preview is modal, so the handler reads its page count and then closes it, which lets the
    // click return. pages stays -1 if no preview widget is found.
    answerer.then([&pages](QWidget *w) {
        if (auto *preview = w->findChild<QPrintPreviewWidget *>())
            pages = preview->pageCount();
        w->close();
    });
    answerer.run([&] { report.button("BtnPrintPriew")->click(); });
    QVERIFY(answerer.unexpected().isEmpty());
    // Title, header, tables, two pictures and the assessment: one page or more.
    QVERIFY2(pages >= 1, qPrintable(QString::number(pages)));
}

void TestReportOutput::odtHoldsPicturesAndText()
{
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        QSKIP("python3 not installed");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.odt"));
    ReportUnderTest report;
    QCOMPARE(report.exportTo("BtnWordWord", path), QStringList());
    const OdtListing odt = readOdt(path);
    QCOMPARE(odt.members.value(0), QStringLiteral("mimetype"));
    QCOMPARE(odt.members.filter(QRegularExpression("^Pictures/.+")).size(), 2);
    // The paragraphs must equal the fixture's expected lines, in order.
    QCOMPARE(odt.lines, eightChannelReportLines());

    // The pictures are stored, not linked: the document stays whole when
    // the report's picture files are gone.
    const QStringList pictures = report.dialog->picturePaths();
    // Destroying the dialog removes its picture files, as the next line checks; the .odt must
    // still hold both pictures afterwards.
    report.dialog.reset();
    QVERIFY(!QFile::exists(pictures.value(0)));
    QCOMPARE(readOdt(path).members.filter(QRegularExpression("^Pictures/.+")).size(), 2);
}

void TestReportOutput::htmlHandedOverIsUtf8()
{
    // A page in UTF-8 that says so, read back whatever the locale.
    QTemporaryDir folder;
    const QString htmlPath = folder.filePath(QStringLiteral("page.html"));
    QFile html(htmlPath);
    QVERIFY(html.open(QIODevice::WriteOnly));
    ReportUnderTest report;
    // toHtml("utf-8") names that encoding in the page, and the bytes written are UTF-8 to match.
    html.write(report.dialog->document()->toHtml("utf-8").toUtf8());
    html.close();
    QVERIFY(fileHead(htmlPath, 4000).contains("charset=utf-8"));

    // The cast selects the constructor that takes a DocumentConverter pointer. With none given,
    // opening HTML and saving .odt must still work.
    WordEngine engine(static_cast<DocumentConverter *>(nullptr));
    QVERIFY(engine.open(htmlPath, false));
    QCOMPARE(engine.pictureCount(), 2);
    QVERIFY(engine.saveAs(folder.filePath(QStringLiteral("page.odt"))));
    engine.close();
    // After close() no document is open, so saveAs fails with NoDocument and writes no file.
    QVERIFY(!engine.saveAs(folder.filePath(QStringLiteral("again.odt")))); // nothing open
    QCOMPARE(engine.failure(), WordEngine::Failure::NoDocument);
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("again.odt"))));

    WordEngine missing(static_cast<DocumentConverter *>(nullptr));
    // A file that does not exist reports the same failure as no document.
    QVERIFY(!missing.open(folder.filePath(QStringLiteral("absent.html")), false));
    QCOMPARE(missing.failure(), WordEngine::Failure::NoDocument);
}

void TestReportOutput::docThroughConverter()
{
    QTemporaryDir folder;
    ReportUnderTest report;
    FakeConverter converter;
    const InstalledSides sides([&](BrantelPlatform::Sides &s) { s.documentConverter = &converter; });
    // The fake writes "converted:" followed by the format it was asked for, so the file's head
    // shows which format each suffix chose.
    for (const QString &suffix : { QStringLiteral("doc"), QStringLiteral("docx") }) {
        const QString path = folder.filePath(QStringLiteral("report.") + suffix);
        QCOMPARE(report.exportTo("BtnWordWord", path), QStringList());
        QCOMPARE(fileHead(path, 64), QByteArray("converted:") + suffix.toLatin1());
        QCOMPARE(report.note(), QString::fromUtf8("已导出到 ") + path);
    }
    // A name typed without suffix takes the chosen type's (the first, .doc).
    QCOMPARE(report.exportTo("BtnWordWord", folder.filePath(QStringLiteral("plain"))), QStringList());
    QCOMPARE(fileHead(folder.filePath(QStringLiteral("plain.doc")), 64), QByteArray("converted:doc"));
    // formats records every call in order, one per export, so there are three so far.
    QCOMPARE(converter.formats, (QStringList { "doc", "docx", "doc" }));
    // inputHead shows that the converter was handed a zip, the OpenDocument file.
    QCOMPARE(converter.inputHead, QByteArray("PK")); // an OpenDocument zip went in

    // A refusing converter must give exactly one message, mentioning "refused", and leave no file
    // at the target.
    converter.succeed = false;
    const QStringList messages = report.exportTo("BtnWordWord", folder.filePath(QStringLiteral("failed.doc")));
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.at(0).contains("refused"));
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("failed.doc"))));
}

void TestReportOutput::docWithoutWordProcessorSaysWhyAndOffersOdt()
{
    QTemporaryDir folder;
    ReportUnderTest report;
    // Points at a program that does not exist; isAvailable must say so before the export tries to
    // use it.
    LibreOfficeConverter absent(QStringLiteral("/nonexistent-folder/soffice"));
    QVERIFY(!absent.isAvailable());
    const InstalledSides sides([&](BrantelPlatform::Sides &s) { s.documentConverter = &absent; });
    // Starts watching after the converter is installed and before the export, so any temporary
    // .odt made on the way must be gone afterwards.
    TemporaryFolderWatch temporary;
    const QString path = folder.filePath(QStringLiteral("report.doc"));
    const QStringList messages = report.exportTo("BtnWordWord", path);
    QCOMPARE(messages.size(), 1);
    // The message must say what is needed, in Chinese or by naming LibreOffice, and must offer
    // .odt.
    QVERIFY2(messages.at(0).contains(QString::fromUtf8("需要")) || messages.at(0).contains("LibreOffice"),
        qPrintable(messages.at(0)));
    QVERIFY2(messages.at(0).contains(".odt"), qPrintable(messages.at(0)));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(temporary.leftOver(), QStringList());

    // The type offered first is the one that can be written: a name typed
    // without suffix becomes an OpenDocument text.
    QCOMPARE(report.exportTo("BtnWordWord", folder.filePath(QStringLiteral("plain"))), QStringList());
    QCOMPARE(fileHead(folder.filePath(QStringLiteral("plain.odt")), 2), QByteArray("PK"));
}

void TestReportOutput::unwritableTargetIsReportedAndLeavesNoTemporaryFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("odt") << "report.odt";
    QTest::newRow("doc") << "report.doc";
    // An .odt target, a .doc target through the fake converter, and a name with no suffix.
    QTest::newRow("no suffix") << "report";
}

void TestReportOutput::unwritableTargetIsReportedAndLeavesNoTemporaryFile()
{
    QFETCH(QString, name);
    ReportUnderTest report;
    FakeConverter converter;
    const InstalledSides sides([&](BrantelPlatform::Sides &s) { s.documentConverter = &converter; });
    TemporaryFolderWatch temporary;
    // The folder does not exist, so each target fails. The single message must carry the
    // document-writing prefix, and no temporary file may remain.
    const QString path = QStringLiteral("/nonexistent-folder/") + name;
    const QStringList messages = report.exportTo("BtnWordWord", path);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.at(0).startsWith("无法写入文档："), qPrintable(messages.at(0)));
    QCOMPARE(temporary.leftOver(), QStringList());
}

namespace {
// Whether a process still runs: gone, or a zombie nobody has reaped yet,
// counts as ended.
bool processRuns(qint64 pid)
{
    // Reads Linux's /proc; a stat file that cannot be opened means the process is gone.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The name in parentheses may itself hold blanks or ')', so the state letter is taken two
    // places after the last ')'. In "1234 (sleep) S ..." the ')' is at 11 and 'S' at 13. With no
    // ')' the position is 1, which the next line treats as ended.
    const int state = line.lastIndexOf(')') + 2;
    return state > 1 && state < line.size() && line.at(state) != 'Z';
}
} // namespace

void TestReportOutput::timedOutConversionEndsTheWholeOffice()
{
    // A stand-in for soffice: a launcher whose child, the office, never ends.
    QTemporaryDir folder;
    const QString launcher = folder.filePath(QStringLiteral("soffice"));
    const QString pidFile = folder.filePath(QStringLiteral("office.pid"));
    QFile script(launcher);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script runs sleep in the background, writes its process id to pidFile and waits for it.
    // Neither the launcher nor its child ever ends by itself.
    script.write(QStringLiteral("#!/bin/sh\nsleep 600 &\necho $! > '%1'\nwait\n").arg(pidFile).toUtf8());
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);

    LibreOfficeConverter converter(launcher, 5000);
    QString error;
    QVERIFY(!converter.convert(
        folder.filePath(QStringLiteral("report.odt")), QStringLiteral("doc"), folder.path(), &error));
    // The conversion must fail and report a time-out, in the Chinese text.
    QCOMPARE(error, QString::fromUtf8("LibreOffice转换超时"));
    QFile written(pidFile);
    QVERIFY2(written.open(QIODevice::ReadOnly), "the launcher had not started its office within the time-out");
    const qint64 office = written.readAll().trimmed().toLongLong();
    QVERIFY(office > 0);
    // Polled for up to 10 s. Ending only the launcher would leave the backgrounded sleep running,
    // so this passes only if the office under it ends too.
    QTRY_VERIFY_WITH_TIMEOUT(!processRuns(office), 10000);
}

void TestReportOutput::libreOfficeConverts_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("magic");
    // One conversion: LibreOffice is slow to start, and .docx differs only in
    // the format named to it.
    QTest::newRow("doc") << "doc" << QByteArray("\xD0\xCF\x11\xE0", 4); // OLE compound file
}

void TestReportOutput::libreOfficeConverts()
{
    QFETCH(QString, suffix);
    QFETCH(QByteArray, magic);
    if (LibreOfficeConverter::findProgram().isEmpty())
        QSKIP("LibreOffice (soffice) not installed");
    QTemporaryDir folder;
    ReportUnderTest report;
    // Watching begins after the dialog is built, so only what the export and LibreOffice leave
    // behind counts.
    TemporaryFolderWatch temporary;
    const QString path = folder.filePath(QStringLiteral("报告.") + suffix);
    QCOMPARE(report.exportTo("BtnWordWord", path), QStringList());
    // LibreOffice's profile went to this program's cache, inside the
    // temporary home the test runner made, not into the user's.
    const QString profile
        = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/libreoffice-profile");
    QVERIFY2(QFileInfo(profile).isDir(), qPrintable(profile));
    const QString isolatedCache = QFile::decodeName(qgetenv("XDG_CACHE_HOME"));
    QVERIFY(!isolatedCache.isEmpty());
    QVERIFY2(profile.startsWith(isolatedCache + '/'), qPrintable(profile));
    // The .doc must open with the OLE signature, and the folder must hold that file alone.
    QCOMPARE(fileHead(path, magic.size()), magic);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList { QStringLiteral("报告.") + suffix });
    QCOMPARE(temporary.leftOver(), QStringList());
}

void TestReportOutput::conversionRunsOffTheGuiThread()
{
    QTemporaryDir folder;
    ReportUnderTest report;
    HeldConverter converter;
    const InstalledSides sides([&](BrantelPlatform::Sides &s) { s.documentConverter = &converter; });
    // Shown, so that the progress bar's visibility and the effect of reject() can be checked.
    report.dialog->show();
    const QString path = folder.filePath(QStringLiteral("held.doc"));
    ModalAnswerer answerer;
    // Only the file dialog is answered, since a conversion still running shows no message.
    answerer.chooseFile(path);
    answerer.run([&] { report.button("BtnWordWord")->click(); });
    QVERIFY(answerer.unexpected().isEmpty());

    // The click has returned while the conversion is held: it runs on
    // another thread, and the dialog says that it waits for it.
    QVERIFY(converter.entered.tryAcquire(1, kExportWatchdogMs));
    QVERIFY(report.dialog->wordExportRunning());
    // While the conversion runs, the word-processor button and Cancel are off; the PDF button
    // stays on.
    QVERIFY(!report.button("BtnWordWord")->isEnabled());
    QVERIFY(!report.button("BtnCancel")->isEnabled());
    QVERIFY(report.button("BtnWord")->isEnabled());
    QVERIFY(report.dialog->findChild<QProgressBar *>()->isVisible());
    QVERIFY2(report.note().contains(path), qPrintable(report.note()));
    // reject() during a conversion must leave the dialog open.
    report.dialog->reject();
    QVERIFY(report.dialog->isVisible());

    // The spy is made before the converter is released, so the finish signal cannot arrive before
    // anyone listens.
    QSignalSpy ended(report.dialog.get(), &ReportPrintDlg::wordExportFinished);
    converter.letGo.release();
    QVERIFY(ended.wait(kExportWatchdogMs));
    // The signal's first argument is true for a successful export.
    QCOMPARE(ended.at(0).at(0).toBool(), true);
    QCOMPARE(fileHead(path, 64), QByteArray("converted:doc"));
    QCOMPARE(report.note(), QString::fromUtf8("已导出到 ") + path);
    QVERIFY(report.button("BtnWordWord")->isEnabled());
    QVERIFY(report.button("BtnCancel")->isEnabled());
    QVERIFY(!report.dialog->findChild<QProgressBar *>()->isVisible());
    // With the conversion over, reject() now closes the dialog.
    report.dialog->reject();
    QVERIFY(!report.dialog->isVisible());
}

void TestReportOutput::assessmentStartIsKeptOnOnePage()
{
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) not installed");
    // A heading, its sentence and the first verdict after more and more
    // lines: somewhere the page ends between them. Read back from the PDF,
    // so the page breaks are the ones printed.
    QTemporaryDir folder;
    // Counts the filler sizes at which printing without keeping puts HEADING and VERDICT on
    // different pages.
    int splitWithoutKeeping = 0;
    // Each extra filler line moves the run further down the page, so over this range a page end
    // falls inside it at some count.
    for (int fillers = 30; fillers <= 75; ++fillers) {
        QTextDocument document;
        QTextCursor cursor(&document);
        for (int i = 0; i < fillers; ++i)
            cursor.insertText(QStringLiteral("filler %1\r\n").arg(i));
        cursor.insertBlock();
        // first and last are the block numbers of HEADING and VERDICT, the range given to the
        // printer to keep on one page.
        const int first = cursor.block().blockNumber();
        cursor.insertText(QStringLiteral("HEADING\r\nSENTENCE\r\nVERDICT"));
        const int last = cursor.block().blockNumber();
        // LATER follows the run, so the kept range does not end the document.
        cursor.insertText(QStringLiteral("\r\nLATER"));
        QStringList printed[2];
        for (const bool keep : { false, true }) {
            const QString path = folder.filePath(QStringLiteral("%1-%2.pdf").arg(fillers).arg(keep));
            {
                // The writer lives in its own block and finishes the PDF when destroyed, before
                // pdftotext reads it.
                QPdfWriter writer(path);
                writer.setResolution(96);
                // -1 for both ends asks for no kept range; the same document is printed both ways.
                QVERIFY(ReportPrinter::print(document, keep ? first : -1, keep ? last : -1, &writer));
            }
            // Split on form feeds without dropping empty pieces, so both prints split alike and
            // compare piece by piece.
            printed[keep] = runTool(pdftotext, { path, QStringLiteral("-") }).split('\f');
        }
        const QByteArray where = QByteArray::number(fillers);
        // A missing text gives -1 for both searches, so it is checked for separately on the kept
        // print.
        const bool split = pageHolding(printed[0], "HEADING") != pageHolding(printed[0], "VERDICT");
        splitWithoutKeeping += split ? 1 : 0;
        QVERIFY2(pageHolding(printed[1], "HEADING") >= 0, where.constData());
        // Keeping must put HEADING and VERDICT on the same page.
        QVERIFY2(pageHolding(printed[1], "HEADING") == pageHolding(printed[1], "VERDICT"), where.constData());
        // A page is started only where the run would be split.
        if (!split)
            QVERIFY2(printed[1] == printed[0], where.constData());
        // The page numbers stand on the pages.
        QVERIFY2(printed[1].at(0).contains(QRegularExpression("(^|\\n)\\s*1\\s*(\\n|$)")), where.constData());
    }
    // Control: the fixture does reach the fault.
    QVERIFY(splitWithoutKeeping > 0);
}

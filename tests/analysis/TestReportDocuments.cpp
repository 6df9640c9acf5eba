/*
 * Exports the eight-channel report fixture through the dialog's word-processor button and reads
 * the package back from outside the program. python3's zipfile takes members out, and
 * QXmlStreamReader walks their XML into tables, paragraphs or plain text the way a word processor
 * shows them. Each test builds a DocumentUnderTest, which installs the language catalogue before
 * the dialog is made. It exports into a temporary folder and compares what was read with strings
 * written out by hand here. Tests that need python3 or LibreOffice skip when it is not found; the
 * package test works on OdfPackage in memory and needs neither.
 */
#include "TestReportDocuments.h"

#include "EnglishCatalogue.h"
#include "ModalAnswerer.h"
#include "OdfPackage.h"
#include "ReportFixture.h"
#include "ReportPrintDlg.h"
#include "platform/LibreOfficeConverter.h"

#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

// Longer than LibreOffice's own limit for one conversion.
constexpr int kExportWatchdogMs = 240000;

// Indexed by the velocity unit number the tests give the record: 0 is cm/s, 1 mm/s and 2 inch/s.
// addLanguageRows and the heading checks read the same index.
const char *const kUnits[] = { "cm/s", "mm/s", "inch/s" };

// The headings as the report's words give them, independent of the code.
QStringList vibrationHeadings(bool english, const QString &unit)
{
    // Both languages give four headings in the same column order, and the unit is spliced in
    // whole: "Maximum value(" + "mm/s" + ")" reads "Maximum value(mm/s)".
    if (english)
        return { "Channel name", "Maximum value(" + unit + ")", "Maximum time(ms)", "FFT main frequency(Hz)" };
    return { QString::fromUtf8("通道名"), QString::fromUtf8("最大值(") + unit + ")",
        QString::fromUtf8("最大值时间(ms)"), QString::fromUtf8("FFT主频(Hz)") };
}

// The third heading is a single blank, not an empty string. asOpenDocumentReadsIt strips plain
// blanks at a cell's edges, so in the .odt only a <text:s/> there reads back as " ".
QStringList soundHeadings(bool english)
{
    if (english)
        return { "Channel name", "ExcessPressure(Pa)", " ", "Max sound level(dBA)" };
    return { QString::fromUtf8("通道名"), QString::fromUtf8("峰值声压(Pa)"), " ",
        QString::fromUtf8("最大A计权声级(dBA)") };
}

// DocumentUnderTest also sets this as the settings' title, so the searches in the exported text
// look for exactly what was put in.
QString title(bool english)
{
    return english ? QStringLiteral("Blasting vibration monitoring report") : QString::fromUtf8("爆破振动监测报告");
}

// Characters that show nothing but change what a search or a copy finds.
const QRegularExpression kHidden(
    QStringLiteral("[\\x{00A0}\\x{00AD}\\x{200B}-\\x{200F}\\x{2060}-\\x{2064}\\x{202F}\\x{FEFF}]"));

// One member of a zip file, read by Python's zipfile, not by the program.
QByteArray zipMember(const QString &zip, const QString &member)
{
    QProcess python;
    // The script gets the zip as argv[1] and the member as argv[2], and writes the member's raw
    // bytes, so UTF-8 XML comes back unchanged.
    python.start(QStringLiteral("python3"),
        { QStringLiteral("-c"),
            QStringLiteral(
                "import sys, zipfile; sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]))"),
            zip, member });
    // A timeout, a missing member or a zip python cannot open gives an empty array. The XML
    // readers then find no tables or paragraphs, and the caller's counts fail instead of reading
    // garbage.
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return QByteArray();
    return python.readAllStandardOutput();
}

// Runs a tool for up to a minute and gives its standard output decoded as UTF-8. A timeout or a
// non-zero exit gives an empty string, which the caller checks for.
QString toolOutput(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each table cell, row by row, table by table, as a word
// processor reads it: an OpenDocument paragraph (text:p) folds its blanks
// and drops them at its edges, and only <text:s text:c="n"/> stands for n
// blanks that stay; a Word text (w:t) keeps what it holds.
using Table = QVector<QStringList>;
// Chooses the element names that tablesOf looks for. reader.name() is the local name, so the
// prefixes text:, table: and w: play no part in the match.
enum class Format { OpenDocument, Word };

// Folds each run of blanks, tabs and line ends to one blank, drops a blank at either end, and only
// then turns placeholders back into blanks. Example: "\n x  y " folds to " x y " and trims to "x
// y", while two placeholders before "x" come out as "  x".
QString asOpenDocumentReadsIt(QString raw)
{
    // A private-use character that the folding pattern does not match, so the blanks of a
    // <text:s/> survive the folding and the trimming.
    const QChar kept(0xE000); // stands for a <text:s/> until the folding is done
    raw.replace(QRegularExpression(QStringLiteral("[ \\t\\r\\n]+")), QStringLiteral(" "));
    // Removing a single blank at each end is enough here, because the line before has already
    // folded every run to one blank.
    raw.remove(QRegularExpression(QStringLiteral("^ | $")));
    return raw.replace(kept, QLatin1Char(' '));
}

// What a <text:s/> stands for, in place holders of blanks that stay.
QString keptBlanks(const QXmlStreamReader &reader)
{
    // The attribute is looked up by the OpenDocument text namespace, whatever prefix the file
    // binds to it.
    const QStringRef count
        = reader.attributes().value(QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0"), QStringLiteral("c"));
    // No c attribute means one blank, and c="3" gives three placeholders. A c that is not a number
    // converts to 0 and adds nothing.
    return QString(count.isEmpty() ? 1 : count.toInt(), QChar(0xE000));
}

// A table start opens a new Table, a row start a new row in the last table, and a cell start an
// empty cell in that row. Characters inside a text element (text:p or w:t) are appended to the
// most recently opened cell. Rows or cells met before any table are ignored. A nested table is
// added to the flat list as a table of its own.
QVector<Table> tablesOf(const QByteArray &xml, Format format)
{
    const bool odf = format == Format::OpenDocument;
    const QString tableElement = odf ? "table" : "tbl";
    const QString rowElement = odf ? "table-row" : "tr";
    const QString cellElement = odf ? "table-cell" : "tc";
    const QString textElement = odf ? "p" : "t";
    QVector<Table> tables;
    QXmlStreamReader reader(xml);
    // Counts the open text elements, so whitespace between cells and the text of other elements is
    // not added to a cell.
    int textDepth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        const QStringRef name = reader.name();
        // The pointer is taken afresh for each token, before this token appends anything, because
        // appending to the vectors can move their items. It is null until the last table's last
        // row holds a cell.
        QString *cell = tables.isEmpty() || tables.last().isEmpty() || tables.last().last().isEmpty()
            ? nullptr
            : &tables.last().last().last();
        if (reader.isStartElement()) {
            if (name == tableElement) {
                tables << Table();
            } else if (name == rowElement && !tables.isEmpty()) {
                tables.last() << QStringList();
            } else if (name == cellElement && !tables.isEmpty() && !tables.last().isEmpty()) {
                tables.last().last() << QString();
            } else if (name == textElement) {
                ++textDepth;
            } else if (odf && textDepth > 0 && cell && name == QLatin1String("s")) {
                *cell += keptBlanks(reader);
            }
        } else if (reader.isEndElement() && name == textElement) {
            --textDepth;
        } else if (reader.isCharacters() && textDepth > 0 && cell) {
            *cell += reader.text();
        }
    }
    // Folding runs after the whole read, once each cell holds all its pieces. Blanks split across
    // several text nodes and <text:s/> elements therefore fold as one paragraph's would.
    if (odf) {
        for (Table &table : tables)
            for (QStringList &row : table)
                for (QString &cell : row)
                    cell = asOpenDocumentReadsIt(cell);
    }
    // A parse error gives no tables at all rather than those read before it, so a broken part
    // fails the check for two tables.
    return reader.hasError() ? QVector<Table>() : tables;
}

// The text of each paragraph (text:p or text:h, w:p), as a word processor
// reads it.
QStringList paragraphsOf(const QByteArray &xml, Format format)
{
    // Only an outermost paragraph opens a new entry, and a paragraph nested in another adds its
    // text to the outer one. For Word, only characters between a w:t start and its end count. For
    // OpenDocument every character inside the paragraph counts, spans included, and <text:s/> adds
    // kept blanks.
    const bool odf = format == Format::OpenDocument;
    const auto isParagraph = [odf](const QStringRef &name) {
        return name == QLatin1String("p") || (odf && name == QLatin1String("h"));
    };
    QStringList paragraphs;
    QXmlStreamReader reader(xml);
    int paragraphDepth = 0;
    bool inWordText = false;
    while (!reader.atEnd()) {
        reader.readNext();
        const QStringRef name = reader.name();
        // The post-increment runs only once both earlier tests pass, so the depth rises just for
        // paragraph starts, and an entry opens only when the depth was 0.
        if (reader.isStartElement() && isParagraph(name) && paragraphDepth++ == 0)
            paragraphs << QString();
        else if (reader.isEndElement() && isParagraph(name))
            --paragraphDepth;
        else if (paragraphDepth > 0 && odf && reader.isStartElement() && name == QLatin1String("s"))
            paragraphs.last() += keptBlanks(reader);
        else if (!odf && name == QLatin1String("t"))
            inWordText = reader.isStartElement();
        else if (paragraphDepth > 0 && reader.isCharacters() && (odf || inWordText))
            paragraphs.last() += reader.text();
    }
    if (odf) {
        for (QString &paragraph : paragraphs)
            paragraph = asOpenDocumentReadsIt(paragraph);
    }
    return reader.hasError() ? QStringList() : paragraphs;
}

// The report's lines that begin with blanks (the header lines and the
// assessment's sentence), as the report's words give them.
QStringList indentedLines(bool english)
{
    // Each line starts with the report's two-blank indent and must equal a whole paragraph. The
    // English assessment line also holds two blanks before "this measure", which
    // asOpenDocumentReadsIt would fold to one unless the .odt writes them as kept blanks.
    if (english)
        return { "  Device Name:BR-8", QString::fromUtf8("  Testing Company:测试公司"),
            QString::fromUtf8("  Testing location:七号矿区"), "  File Name:site-7.rvd",
            QString::fromUtf8("  Tester:张三"), "  Testing time:2019.03.15 14:30",
            QString::fromUtf8("  According to the Vibration Safety Standard of \"Blasting Safety Regulation "
                              "GB6722-2014\"一般民用建筑物  this measure:") };
    return { QString::fromUtf8("  仪器名：BR-8"), QString::fromUtf8("  测试单位：测试公司"),
        QString::fromUtf8("  测试地点：七号矿区"), QString::fromUtf8("  文件名：site-7.rvd"),
        QString::fromUtf8("  测试人员：张三"), QString::fromUtf8("  测试时间：2019.03.15 14:30"),
        QString::fromUtf8("  根据《爆破安全规程GB6722-2014》振动安全标准对于 一般民用建筑物 本次测量：") };
}

// All character data of an XML part.
QString textOf(const QByteArray &xml)
{
    // Joins every character token with no separator. It serves contains() searches and the
    // hidden-character search, not word boundaries.
    QString text;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::Characters)
            text += reader.text();
    return text;
}

// The report of the eight-channel fixture in the language and velocity unit
// asked for, put out through the dialog's word-processor button.
struct DocumentUnderTest
{
    // Declared first, so it is built, with its language installed, before the constructor body
    // makes the dialog.
    EnglishCatalogue catalogue;
    std::unique_ptr<TRecordData> record = ReportFixture::eightChannels();
    ReportSetInfo settings = ReportFixture::settings({ 1, 2, 3, 4, 5, 6, 7, 8 });
    QVector<QImage> images;
    // Declared last, so it is destroyed first, before the record, settings and images it holds
    // pointers to.
    std::unique_ptr<ReportPrintDlg> dialog;

    DocumentUnderTest(bool english, int velocityUnit)
        : catalogue(english)
    {
        // Set before the dialog is made, so the report it builds uses the unit asked for.
        record->loadedVelocityUnit = velocityUnit;
        settings.title = title(english);
        dialog = std::make_unique<ReportPrintDlg>(record.get(), &settings, &images);
    }

    // Empty when written, else what went wrong.
    QString exportTo(const QString &path)
    {
        // The answers are queued before the click: the file dialog gets the path, and a message
        // box that may follow is read instead of failing the run.
        ModalAnswerer answerer;
        answerer.chooseFile(path).readMessage();
        // The spy exists before the click, so a finish signal sent while the click is still
        // running is not missed.
        QSignalSpy ended(dialog.get(), &ReportPrintDlg::wordExportFinished);
        // Starts true for an export that ends within the click. Only one still running afterwards
        // is waited for, up to kExportWatchdogMs.
        bool finished = true;
        answerer.run([&] {
            dialog->findChild<QPushButton *>(QStringLiteral("BtnWordWord"))->click();
            if (dialog->wordExportRunning())
                finished = ended.wait(kExportWatchdogMs);
        });
        if (!finished)
            return QStringLiteral("the export did not end");
        // Any message box or unexpected dialog counts as failure and is returned one per line. An
        // empty return means no dialog appeared and the file exists.
        if (!answerer.messages().isEmpty() || !answerer.unexpected().isEmpty())
            return (answerer.messages() + answerer.unexpected()).join('\n');
        return QFile::exists(path) ? QString() : QStringLiteral("nothing written");
    }
};

void addLanguageRows()
{
    // Six rows, each unit index 0 to 2 in Chinese and in English; for example "English, inch/s"
    // carries true and 2.
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("unit");
    for (int unit = 0; unit < 3; ++unit) {
        QTest::addRow("Chinese, %s", kUnits[unit]) << false << unit;
        QTest::addRow("English, %s", kUnits[unit]) << true << unit;
    }
}

bool havePython()
{
    // zipMember needs python3 on the path. Tests check for it first and skip rather than read
    // empty members.
    return !QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty();
}

} // namespace

void TestReportDocuments::odtHeadingsAreTheReportsWords_data()
{
    addLanguageRows();
}

void TestReportDocuments::odtHeadingsAreTheReportsWords()
{
    QFETCH(bool, english);
    QFETCH(int, unit);
    if (!havePython())
        QSKIP("python3 not installed");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.odt"));
    DocumentUnderTest report(english, unit);
    // EnglishCatalogue(false) leaves the Chinese texts in place, so whether it is installed must
    // match the row's language before anything else is compared.
    QVERIFY(report.catalogue.isInstalled() == english);
    QCOMPARE(report.exportTo(path), QString());

    const QByteArray content = zipMember(path, QStringLiteral("content.xml"));
    const QVector<Table> tables = tablesOf(content, Format::OpenDocument);
    // Vibration table first, then sound. value(0) gives an empty list for a table with no rows, so
    // a missing heading row fails the comparison rather than reading out of range.
    QCOMPARE(tables.size(), 2);
    QCOMPARE(tables[0].value(0), vibrationHeadings(english, kUnits[unit]));
    QCOMPARE(tables[1].value(0), soundHeadings(english));

    const QString text = textOf(content);
    QVERIFY(text.contains(QLatin1String(kUnits[unit])));
    QVERIFY(text.contains(title(english)));
    // Only the first hidden character is reported, by its code in four hex digits; U+00A0, for
    // example, prints as "U+00a0".
    const QString hidden = kHidden.match(text).captured();
    QVERIFY2(hidden.isEmpty(),
        qPrintable(QStringLiteral("U+%1 in the text")
                       .arg(hidden.isEmpty() ? 0 : hidden.at(0).unicode(), 4, 16, QLatin1Char('0'))));
}

void TestReportDocuments::odtStylesSizeEveryScript_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese") << false;
    QTest::newRow("English") << true;
}

void TestReportDocuments::odtStylesSizeEveryScript()
{
    QFETCH(bool, english);
    if (!havePython())
        QSKIP("python3 not installed");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.odt"));
    DocumentUnderTest report(english, 0);
    QCOMPARE(report.exportTo(path), QString());

    const QString style = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
    const QString fo = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
    const QString text = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
    // styleName follows the last element named style, so each text-properties element is charged
    // to the style around it. spanStyle follows the last span, so when the title's characters come
    // up, the title's span style is noted.
    QHash<QString, QString> sizeOfStyle;
    QString titleStyle;
    int sized = 0;
    // content.xml is read before styles.xml, and both feed the same checks and the same table of
    // sizes.
    for (const QString &part : { QStringLiteral("content.xml"), QStringLiteral("styles.xml") }) {
        const QByteArray xml = zipMember(path, part);
        QXmlStreamReader reader(xml);
        QString styleName;
        QString spanStyle;
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isCharacters() && reader.text().toString().contains(title(english)))
                titleStyle = spanStyle;
            if (!reader.isStartElement())
                continue;
            const QXmlStreamAttributes attributes = reader.attributes();
            if (reader.name() == QLatin1String("style"))
                styleName = attributes.value(style, QStringLiteral("name")).toString();
            if (reader.name() == QLatin1String("span"))
                spanStyle = attributes.value(text, QStringLiteral("style-name")).toString();
            if (reader.name() != QLatin1String("text-properties"))
                continue;
            const QString size = attributes.value(fo, QStringLiteral("font-size")).toString();
            const QString family = attributes.value(fo, QStringLiteral("font-family")).toString();
            const QString where = part + ' ' + styleName;
            if (!size.isEmpty()) {
                ++sized;
                // Sizes are keyed by style name across both parts, so a later entry under the same
                // name overwrites an earlier one.
                sizeOfStyle[styleName] = size;
                // The location is appended to both sides, so a mismatch names the part and the
                // style in QCOMPARE's output while equal values still compare equal.
                QCOMPARE(attributes.value(style, QStringLiteral("font-size-asian")).toString() + ' ' + where,
                    size + ' ' + where);
                QCOMPARE(attributes.value(style, QStringLiteral("font-size-complex")).toString() + ' ' + where,
                    size + ' ' + where);
            }
            if (!family.isEmpty()) {
                QVERIFY2(!attributes.value(style, QStringLiteral("font-family-asian")).isEmpty(), qPrintable(where));
                QCOMPARE(attributes.value(style, QStringLiteral("font-family-complex")).toString(), family);
            }
        }
        // A parse error fails the test only for content.xml; for styles.xml the checks made before
        // the error stand.
        QVERIFY2(!reader.hasError() || part == QLatin1String("styles.xml"), qPrintable(reader.errorString()));
    }
    QVERIFY(sized >= 2); // the title's size and the text's
    QVERIFY(!titleStyle.isEmpty());
    // A title in a span whose style sets no size looks up an empty value and fails against "20pt".
    QCOMPARE(sizeOfStyle.value(titleStyle), QStringLiteral("20pt"));
}

void TestReportDocuments::brokenPackageIsRefused()
{
    // mimetype is set after content.xml, so the check that it is written first cannot pass just by
    // the order of insertion.
    OdfPackage package;
    package.setMember(QStringLiteral("content.xml"), QByteArray(3000, 'x'));
    package.setMember(QStringLiteral("mimetype"), QByteArrayLiteral("application/vnd.oasis.opendocument.text"));
    const QByteArray whole = package.write();
    // A zip's local file header starts with "PK\x03\x04" and has a fixed part of 30 bytes, so the
    // first member's name starts at offset 30.
    QVERIFY(whole.startsWith(QByteArrayLiteral("PK\x03\x04")));
    QCOMPARE(whole.mid(30, 8), QByteArrayLiteral("mimetype")); // first, as the format asks

    OdfPackage read;
    QVERIFY(read.read(whole));
    QCOMPARE(read.member(QStringLiteral("content.xml")), QByteArray(3000, 'x'));
    // The cuts are no bytes, the bare signature, the first header's fixed part, half the package
    // and one byte short. Each must make read() return false, and a failing length names itself in
    // the message.
    for (int length : { 0, 4, 30, int(whole.size()) / 2, int(whole.size()) - 1 })
        QVERIFY2(!read.read(whole.left(length)), qPrintable(QString::number(length)));
    QByteArray damaged = whole;
    // XOR with 0x55 changes the byte whatever it held before.
    damaged[60] = char(damaged[60] ^ 0x55); // a member no longer matches its check sum
    QVERIFY(!read.read(damaged));
    QVERIFY(!read.read(QByteArrayLiteral("not a zip at all, not even close to one")));
}

void TestReportDocuments::documentsCarryTheReportsBlanks_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("english");
    QTest::newRow(".odt, Chinese") << "odt" << false;
    QTest::newRow(".odt, English") << "odt" << true;
    // LibreOffice is slow to start: one conversion.
    QTest::newRow(".docx, Chinese") << "docx" << false;
}

void TestReportDocuments::documentsCarryTheReportsBlanks()
{
    QFETCH(QString, suffix);
    QFETCH(bool, english);
    // A .docx is read from word/document.xml with Word's element names; an .odt from content.xml.
    const bool word = suffix == QLatin1String("docx");
    if (!havePython())
        QSKIP("python3 not installed");
    if (word && LibreOfficeConverter::findProgram().isEmpty())
        QSKIP("LibreOffice (soffice) not installed");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.") + suffix);
    DocumentUnderTest report(english, 0);
    QCOMPARE(report.exportTo(path), QString());

    const QStringList paragraphs = word
        ? paragraphsOf(zipMember(path, QStringLiteral("word/document.xml")), Format::Word)
        : paragraphsOf(zipMember(path, QStringLiteral("content.xml")), Format::OpenDocument);
    QVERIFY(!paragraphs.isEmpty());
    // The failure message brackets every paragraph, so blanks lost or added at a paragraph's edges
    // can be seen.
    for (const QString &line : indentedLines(english))
        QVERIFY2(paragraphs.contains(line),
            qPrintable(QStringLiteral("[%1] is not among the paragraphs:\n[%2]").arg(line, paragraphs.join("]\n["))));
}

void TestReportDocuments::wordProcessorKeepsHeadingsAndTitle_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("unit");
    // One conversion of each kind per language: LibreOffice is slow to start.
    QTest::newRow("Chinese, cm/s") << false << 0;
    QTest::newRow("English, inch/s") << true << 2;
}

void TestReportDocuments::wordProcessorKeepsHeadingsAndTitle()
{
    QFETCH(bool, english);
    QFETCH(int, unit);
    if (LibreOfficeConverter::findProgram().isEmpty() || !havePython())
        QSKIP("LibreOffice (soffice) or python3 not installed");
    QTemporaryDir folder;
    DocumentUnderTest report(english, unit);
    const QString docx = folder.filePath(QStringLiteral("report.docx"));
    QCOMPARE(report.exportTo(docx), QString());

    const QByteArray document = zipMember(docx, QStringLiteral("word/document.xml"));
    const QVector<Table> tables = tablesOf(document, Format::Word);
    QCOMPARE(tables.size(), 2);
    QCOMPARE(tables[0].value(0), vibrationHeadings(english, kUnits[unit]));
    QCOMPARE(tables[1].value(0), soundHeadings(english));
    QVERIFY(!kHidden.match(textOf(document)).hasMatch());

    // The title's run is 20 points (w:sz counts half points) for Western
    // and East Asian text, and for complex text.
    const QRegularExpression titleRun(QStringLiteral("<w:r>(?:(?!</w:r>).)*<w:t[^>]*>")
        + QRegularExpression::escape(title(english)) + QStringLiteral("</w:t>"));
    // titleRun matches from a <w:r> to the w:t that holds exactly the title, never crossing a
    // </w:r>. The capture is therefore the title's own run with its properties. The title is
    // escaped so that its characters match literally.
    const QString runs = QString::fromUtf8(document);
    const QRegularExpressionMatch run = titleRun.match(runs);
    QVERIFY2(run.hasMatch(), document.left(3000).constData());
    QVERIFY2(run.captured().contains(QLatin1String("<w:sz w:val=\"40\"/>")), qPrintable(run.captured()));
    QVERIFY2(run.captured().contains(QLatin1String("<w:szCs w:val=\"40\"/>")), qPrintable(run.captured()));

    // The .odt laid out by the word processor: no unit of a heading is cut
    // over two lines; a line may break before its opening parenthesis.
    const QString odt = folder.filePath(QStringLiteral("report.odt"));
    // The same dialog exports again, this time to .odt. LibreOffice turns that file into
    // report.pdf in the same folder, which is the name read next.
    QCOMPARE(report.exportTo(odt), QString());
    QString error;
    LibreOfficeConverter converter;
    QVERIFY2(converter.convert(odt, QStringLiteral("pdf"), folder.path(), &error), qPrintable(error));
    // -layout keeps each printed line's text together in reading order, so a unit split over two
    // lines of a table cell does not appear as one string.
    const QString pdfText = toolOutput(QStringLiteral("pdftotext"),
        { QStringLiteral("-layout"), folder.filePath(QStringLiteral("report.pdf")), QStringLiteral("-") });
    QVERIFY(!pdfText.isEmpty());
    // The tables come before the assessment, whose sentences name units too.
    const QString tablesText = pdfText.left(pdfText.indexOf(english ? "test results" : QString::fromUtf8("数据评估")));
    for (const QString &heading : vibrationHeadings(english, kUnits[unit]) + soundHeadings(english)) {
        // Headings with no parenthesis, the channel name and the lone blank, are skipped. For
        // "Maximum value(inch/s)" the text looked for is "(inch/s)", so a break before "(" passes
        // and one inside it fails.
        const int open = heading.indexOf('(');
        if (open < 0)
            continue;
        const QString unitText = heading.mid(open);
        QVERIFY2(tablesText.contains(unitText), qPrintable(unitText + " is cut:\n" + tablesText));
    }
}

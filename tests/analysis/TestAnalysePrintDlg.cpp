/*
 * Tests the analysis print preview dialog built from one sample record. Widgets are read by object
 * name, and the export button is clicked while a ModalAnswerer picks the target file and then
 * reads the message box that follows. The page count and text of the PDF are checked with the
 * external pdfinfo and pdftotext tools, through runTool. The failure cases compare the message
 * text and icon, and call writePdf directly for a path whose folder is a file.
 */
#include "TestAnalysePrintDlg.h"

#include "AnalysePrintDlg.h"
#include "ModalAnswerer.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

namespace {
// The 300 by 100 picture has a 3:1 shape, unlike the 600 by 420 size the test expects, so the
// stretching check means something. The empty strings leave row 1, column 2 blank.
AnalysePrintInfo sampleInfo()
{
    QPixmap picture(300, 100);
    picture.fill(Qt::darkGreen);
    return { "通道X1频率谱分析波形", "分析名", "FFT分析", "最大值", "1.0000cm/s", "", "", picture };
}

QString runTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // Returns an empty string when the tool does not finish within 20 s or exits non-zero, so the
    // later checks fail with that empty output printed.
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}
} // namespace

void TestAnalysePrintDlg::showsTheRecord()
{
    AnalysePrintDlg dialog(sampleInfo());
    QCOMPARE(dialog.windowTitle(), QString("打印预览"));
    QCOMPARE(dialog.findChild<QLineEdit *>("lineEdit")->text(), QString("通道X1频率谱分析波形"));
    auto *table = dialog.findChild<QTableWidget *>("tableWidget");
    QCOMPARE(table->item(0, 0)->text(), QString("分析名"));
    QCOMPARE(table->item(1, 1)->text(), QString("1.0000cm/s"));
    QCOMPARE(table->item(1, 2)->text(), QString());
    // Stretched to the label whatever its proportions.
    QCOMPARE(dialog.findChild<QLabel *>("label")->pixmap(Qt::ReturnByValue).size(), QSize(600, 420));
}

void TestAnalysePrintDlg::exportsAOnePagePdfWithText()
{
    // Both poppler tools are needed. Without either one the test is skipped, not failed.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
        QSKIP("poppler-utils not installed");
    QTemporaryDir folder;
    const QString path = folder.filePath("analysis.pdf");
    AnalysePrintDlg dialog(sampleInfo());
    dialog.show();
    ModalAnswerer answerer;
    // Two handlers in order: the save dialog receives path, then the confirmation box is read and
    // closed with Ok.
    answerer.chooseFile(path).readMessage();
    answerer.run([&] { dialog.findChild<QPushButton *>("BtnWord")->click(); });
    QVERIFY(answerer.unexpected().isEmpty());
    QVERIFY(QFile::exists(path));
    QCOMPARE(answerer.messages(), QStringList(QString::fromUtf8("已导出到 ") + path));
    const QString info = runTool("pdfinfo", { path });
    // The newline after 1 rules out page counts such as 10 or 12.
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
    const QString text = runTool("pdftotext", { path, "-" });
    QVERIFY2(text.contains("通道X1频率谱分析波形"), qPrintable(text));
    QVERIFY2(text.contains("分析名") && text.contains("1.0000cm/s"), qPrintable(text));
}

void TestAnalysePrintDlg::unwritablePdfIsReported()
{
    // A folder at the root that does not exist, so the write fails with ENOENT.
    const QString path = QStringLiteral("/nonexistent-folder/analysis.pdf");
    AnalysePrintDlg dialog(sampleInfo());
    ModalAnswerer answerer;
    answerer.chooseFile(path).readMessage();
    answerer.run([&] { dialog.findChild<QPushButton *>("BtnWord")->click(); });
    // The file dialog may make the name absolute in its own way; the
    // system's reason follows on a line of its own.
    QCOMPARE(answerer.messages().size(), 1);
    const QString message = answerer.messages().at(0);
    QVERIFY2(message.startsWith(QString::fromUtf8("无法写入PDF文件：")), qPrintable(message));
    QVERIFY2(message.endsWith("nonexistent-folder/analysis.pdf\n" + QString::fromLocal8Bit(std::strerror(ENOENT))),
        qPrintable(message));
    // Exactly one box was shown, and it carried the Critical icon.
    QCOMPARE(answerer.icons(), QList<QMessageBox::Icon> { QMessageBox::Critical });

    // A file where a folder should be is said as such.
    QTemporaryDir folder;
    // An empty plain file, so its path with /analysis.pdf appended asks for a file inside a file.
    QFile blocker(folder.filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString reason;
    // Called directly, writePdf returns false and fills reason instead of showing a box.
    QVERIFY(!dialog.writePdf(blocker.fileName() + "/analysis.pdf", &reason));
    QCOMPARE(reason, QString::fromUtf8("%1 是文件，不是文件夹").arg(blocker.fileName()));
    // The failed write leaves nothing beside the blocker.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList { "blocker" });
}

void TestAnalysePrintDlg::typedNameGetsPdfSuffix()
{
    QTemporaryDir folder;
    AnalysePrintDlg dialog(sampleInfo());
    ModalAnswerer answerer;
    // The name has no suffix. Both the file written and the message must carry plain.pdf.
    answerer.chooseFile(folder.filePath("plain")).readMessage();
    answerer.run([&] { dialog.findChild<QPushButton *>("BtnWord")->click(); });
    QVERIFY(answerer.unexpected().isEmpty());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList { "plain.pdf" });
    QCOMPARE(answerer.messages(), QStringList(QString::fromUtf8("已导出到 ") + folder.filePath("plain.pdf")));
}

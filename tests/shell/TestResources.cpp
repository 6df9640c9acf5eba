/*
 * Checks the resources the program ships: the English catalogue's translations per context and
 * source text, the style sheet's content and that applying it raises no warnings, reading style
 * sheet text up to a NUL byte, and that named pictures load, some at fixed sizes. The style sheet
 * check swaps in a message handler that gathers messages into the file-local list, and puts the
 * previous handler back before it checks the list.
 */
#include "TestResources.h"
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "StyleSheetText.h"

namespace {
// Filled only while collectWarnings is installed; styleSheetParsesCleanly clears it before each
// use, so messages from earlier tests do not count.
QStringList warnings;
void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Debug and info messages are ignored; warnings, critical and fatal messages are kept.
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings << message;
}
} // namespace

void TestResources::catalogueTranslatesTheListedTexts_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("english");
    // Each row holds context, source text and expected English. A lookup needs both context and
    // source, so a source used in two contexts is listed once for each.
    const QList<QStringList> rows = {
        { "MyTitle", "文件", "File" },
        { "MyTitle", "联机", "Online" },
        { "MyTitle", "分析", "Analyse" },
        { "MyTitle", "评估", "Assess" },
        { "MyTitle", "帮助", "Help" },
        { "MyTitle", "语言选择", "Language" },
        { "MyMainWindow", "文件列表", "File List" },
        { "MyMainWindow", "远程文件", "RemoteFile" },
        { "MyMainWindow", "特征值", "Eigen Value" },
        { "MyMainWindow", "设备信息", "Device Info" },
        { "MyMainWindow", "文件", "File" },
        { "MyMainWindow", "联机", "Online" },
        { "MyMainWindow", "分析", "Analyse" },
        { "MyMainWindow", "评估", "Assess" },
        { "MyMainWindow", "帮助", "Help" },
        { "MyMainWindow", "语言选择", "Language" },
        { "MyMainWindow", "本地文件", "LocalFile" },
        { "MyMainWindow", "云文件", "RemoteFile" },
        { "MyMainWindow", "上一个", "LastFile" },
        { "MyMainWindow", "下一个", "NextFile" },
        { "MyMainWindow", "导出", "Export" },
        { "MyMainWindow", "播放", "Audio" },
        { "MyMainWindow", "同步", "Synchronization" },
        { "MyMainWindow", "开始", "Start" },
        { "MyMainWindow", "配置", "Config" },
        { "MyMainWindow", "声级", "SoundLevel" },
        { "MyMainWindow", "频率普", "FSpectrum" },
        { "MyMainWindow", "功率普", "PSpectrum" },
        { "MyMainWindow", "一阶积分", "Integral" },
        { "MyMainWindow", "一阶微分", "Differential" },
        { "MyMainWindow", "矢量合成", "Vector" },
        { "MyMainWindow", "单位", "Unit" },
        { "MyMainWindow", "萨道夫公式回归", "Sardoff" },
        { "MyMainWindow", "报告", "Report" },
        { "MyMainWindow", "使用帮助", "Help" },
        { "MyMainWindow", "关于", "About" },
        { "ReportPrintDlg", "错误", "Error" },
        { "TimeWeightedSound", "：", ":" },
        { "TimeWeightedSound", "最大A计权声级", "Maximum A weighted sound level " },
        { "MyMainWindow", "请先打开一个记录文件", "Open a recording first" },
        { "MyMainWindow", "正在读取 %1 ...", "Reading %1 ..." },
    };
    // The row tag joins context and English text, for example "MyTitle:File".
    for (const QStringList &row : rows)
        QTest::newRow(qPrintable(row.at(0) + ":" + row.at(2))) << row.at(0) << row.at(1) << row.at(2);
}

void TestResources::catalogueTranslatesTheListedTexts()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, english);
    QTranslator translator;
    // Loads the compiled catalogue straight from its resource path; a failed load stops the row
    // before any lookup.
    QVERIFY(translator.load(QStringLiteral(":/qm/Dravonel_en.qm"), QString(), QString(), QString()));
    // translate takes byte strings, so context and source go in as UTF-8. A key the catalogue
    // lacks gives an empty string and fails the comparison.
    QCOMPARE(translator.translate(context.toUtf8(), source.toUtf8()), english);
}

void TestResources::catalogueKeysAreExact()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/qm/Dravonel_en.qm"), QString(), QString(), QString()));
    // The dialog titles' spelling is not a key of the window's context.
    QVERIFY(translator.translate("MyMainWindow", "频率谱").isEmpty());
    // An English text is not a key either, so its lookup is empty too.
    QVERIFY(translator.translate("MyMainWindow", "Korvel Data View").isEmpty());
}

void TestResources::styleSheetParsesCleanly()
{
    QFile file(QStringLiteral(":/style/style.qss"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromUtf8(file.readAll());
    // The sheet must contain these exact texts, including the font family in its UTF-8 spelling.
    QVERIFY(sheet.contains(QStringLiteral("QFrame#mainwindow")));
    QVERIFY(sheet.contains(QString::fromUtf8("font: 15px \"微软雅黑\"")));
    QVERIFY(sheet.contains(QStringLiteral("background: rgb(225,235,248)")));

    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    // Setting the sheet for the whole application and polishing a widget named "darkframe" makes
    // Qt parse the rules, so any parse complaint reaches collectWarnings.
    qApp->setStyleSheet(sheet);
    QWidget probe;
    probe.setObjectName(QStringLiteral("darkframe"));
    probe.ensurePolished();
    // The sheet is removed and the old handler restored before the check, so neither outlasts this
    // test when it fails.
    qApp->setStyleSheet(QString());
    qInstallMessageHandler(previous);
    // On failure the collected messages, one per line, become the failure text.
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void TestResources::styleSheetTextIsCutAtNul()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("style.qss"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The explicit length 36 takes in the NUL at byte 25 and the ten bytes after it; without it
    // the byte array would end at the NUL.
    file.write(QByteArray("QFrame#a { border: 0px; }\0QFrame#b {", 36));
    file.close();
    QCOMPARE(readStyleSheetText(path), QStringLiteral("QFrame#a { border: 0px; }"));
    // A file that does not exist reads as an empty text.
    QVERIFY(readStyleSheetText(dir.filePath(QStringLiteral("missing.qss"))).isEmpty());
    // The resource sheet reads through the same function and keeps its non-ASCII font name.
    QVERIFY(readStyleSheetText(QStringLiteral(":/style/style.qss")).contains(QString::fromUtf8("微软雅黑")));
}

void TestResources::everyNamedPictureLoads_data()
{
    QTest::addColumn<QString>("path");
    // Each path is used exactly as written, with or without a slash after the colon and with or
    // without an extension.
    const QStringList paths = { ":/images/logo.png", ":/images/open.png", ":/images/channelconfig.png",
        ":images/start.png", ":images/devicesearch.png", ":images/triggervalue.png", ":images/savepath.png",
        ":/imagesnew/imagesnew/fileLast.png", ":/imagesnew/imagesnew/shockForecast.png", ":/sysButton/sysButton/min",
        ":/sysButton/sysButton/max_hover", ":/sysButton/sysButton/restore_pressed", ":/sysButton/sysButton/close_hover",
        ":/sysButton/sysButton/leftclose.png", ":/sysButton/sysButton/leftopen.png",
        ":/sysButton/sysButton/arrow_down.png", ":/sysButton/images/sdf1.jpg" };
    for (const QString &path : paths)
        QTest::newRow(qPrintable(path)) << path;
}

void TestResources::everyNamedPictureLoads()
{
    QFETCH(QString, path);
    // A null pixmap means the path resolved to nothing or its data could not be decoded.
    QVERIFY(!QPixmap(path).isNull());
}

void TestResources::windowButtonPicturesAreSixteenPixels()
{
    // Exact pixel sizes are compared, so a resized picture fails here even though it still loads.
    QCOMPARE(QPixmap(":/sysButton/sysButton/close").size(), QSize(16, 16));
    QCOMPARE(QPixmap(":/sysButton/sysButton/leftclose.png").size(), QSize(5, 7));
    QCOMPARE(QPixmap(":/images/logo.png").size(), QSize(60, 25));
}

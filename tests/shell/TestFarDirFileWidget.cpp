// The remote-file tree: reading the client's download list, grouping the
// names, the size column, the current-file marking and its movement.
#include "TestFarDirFileWidget.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include "CloudTestFiles.h"
#include "DownloadListReader.h"
#include "FarDirFileWidget.h"
#include "FarDirGrouping.h"

namespace {
// Background colour the widget gives both columns of the current leaf; markedLeaves matches it
// exactly, so this value has to follow any change to the widget's colour.
const QColor markColour(128, 195, 66);

// Found by the object name "Mytree"; returns null if the widget's tree is renamed.
QTreeWidget *treeOf(FarDirFileWidget &widget)
{
    return widget.findChild<QTreeWidget *>(QStringLiteral("Mytree"));
}

// "A[1[w.rvd y.rvd] 2[x.rvd]] B[...]": the tree's column 0 level by level.
QString dump(QTreeWidgetItem *item)
{
    QStringList children;
    for (int i = 0; i < item->childCount(); ++i)
        children << dump(item->child(i));
    // A leaf prints its text alone, and an inner item prints its text followed by its children in
    // brackets; a group with empty text prints as "[4[a.rvd]]".
    return children.isEmpty() ? item->text(0) : item->text(0) + QLatin1Char('[') + children.join(' ') + ']';
}

QString dump(QTreeWidget *tree)
{
    QStringList groups;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        groups << dump(tree->topLevelItem(i));
    // Top-level items are joined by one blank, so ungrouped names sit beside the groups in tree
    // order.
    return groups.join(' ');
}

// "group/number/leaf" of every item with the given property.
QStringList itemsWhere(QTreeWidget *tree, const std::function<bool(QTreeWidgetItem *)> &test)
{
    QStringList found;
    // The iterator visits every item, parents before their children, so the results come in tree
    // order.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (!test(*it))
            continue;
        QStringList path;
        // Climbs to the top, prepending each text; an ungrouped top-level name yields a one-part
        // path.
        for (QTreeWidgetItem *item = *it; item; item = item->parent())
            path.prepend(item->text(0));
        found << path.join('/');
    }
    return found;
}

QStringList markedLeaves(QTreeWidget *tree)
{
    return itemsWhere(tree, [](QTreeWidgetItem *item) {
        // Only items with both columns in the mark colour count, so a half-marked row does not.
        return item->background(0).color() == markColour && item->background(1).color() == markColour;
    });
}

QStringList expandedItems(QTreeWidget *tree)
{
    return itemsWhere(tree, [](QTreeWidgetItem *item) { return item->isExpanded(); });
}

QTreeWidgetItem *itemAt(QTreeWidget *tree, const QString &path)
{
    // Matches the first item with each part's text, level by level, and returns null when any part
    // is missing.
    const QStringList parts = path.split('/');
    QTreeWidgetItem *item = nullptr;
    for (int i = 0; i < tree->topLevelItemCount() && !item; ++i) {
        if (tree->topLevelItem(i)->text(0) == parts.first())
            item = tree->topLevelItem(i);
    }
    for (int level = 1; item && level < parts.size(); ++level) {
        QTreeWidgetItem *next = nullptr;
        for (int i = 0; i < item->childCount() && !next; ++i) {
            if (item->child(i)->text(0) == parts.at(level))
                next = item->child(i);
        }
        item = next;
    }
    return item;
}

// Shared-file layout as the reader takes it: a login line, an empty second line, the folder, then
// one name per line.
QStringList withHeader(const QString &folder, const QStringList &names)
{
    return QStringList { QStringLiteral("user"), QString(), folder } + names;
}
} // namespace

const QStringList TestFarDirFileWidget::exampleNames()
{
    // Out of order on purpose: the tree must sort the numbers and the names within a group, while
    // keeping A, the group seen first, ahead of B.
    return { "A_2_x.rvd", "A_1_y.rvd", "B_1_z.rvd", "A_1_w.rvd" };
}

QStringList TestFarDirFileWidget::walk(FarDirFileWidget &widget, int steps, bool forward)
{
    QStringList seen;
    for (int i = 0; i < steps; ++i) {
        // Records the current name after each step, so the list leaves out the starting file.
        forward ? widget.nextFile() : widget.previousFile();
        seen << widget.currentFileName;
    }
    return seen;
}

void TestFarDirFileWidget::groupsNumbersAndFilesInTreeOrder()
{
    CloudTestFiles::writeSharedFile(withHeader(folder.path(), exampleNames()));
    FarDirFileWidget widget;
    QVERIFY(widget.loadDownloadedFiles());
    QTreeWidget *tree = treeOf(widget);
    QCOMPARE(dump(tree), QStringLiteral("A[1[w.rvd y.rvd] 2[x.rvd]] B[1[z.rvd]]"));
    QCOMPARE(widget.saveDir, folder.path());
    QCOMPARE(widget.saveDir, folder.path());
    QVERIFY(widget.loaded && widget.loaded);
    // After a load, the first leaf in tree order is current, and only its group and number are
    // expanded.
    QCOMPARE(widget.currentFileName, QStringLiteral("A_1_w.rvd"));
    QCOMPARE(markedLeaves(tree), QStringList { "A/1/w.rvd" });
    QCOMPARE(expandedItems(tree), (QStringList { "A", "A/1" }));
    // The navigation list is the tree order, wrapping at the end.
    QCOMPARE(walk(widget, 4, true), (QStringList { "A_1_y.rvd", "A_2_x.rvd", "B_1_z.rvd", "A_1_w.rvd" }));
    // Two steps back from A_1_w wrap to the end, giving B_1_z and then A_2_x; the mark and the
    // expansion follow.
    QCOMPARE(walk(widget, 2, false), (QStringList { "B_1_z.rvd", "A_2_x.rvd" }));
    QCOMPARE(markedLeaves(tree), QStringList { "A/2/x.rvd" });
    QCOMPARE(expandedItems(tree), (QStringList { "A", "A/2" }));
    // Two columns, name and size, with no visible header.
    QCOMPARE(tree->columnCount(), 2);
    QVERIFY(tree->isHeaderHidden());
}

void TestFarDirFileWidget::namesAreGroupedOrDropped_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("tree");

    // Numbers ascend within a group, whatever order the list gave them in.
    QTest::newRow("numbers ascend") << QStringList { "G_3_a.rvd", "G_2_b.rvd", "G_1_c.rvd" }
                                    << "G[1[c.rvd] 2[b.rvd] 3[a.rvd]]";
    QTest::newRow("groups keep first appearance")
        << QStringList { "Z_1_a.rvd", "A_1_b.rvd", "Z_2_c.rvd" } << "Z[1[a.rvd] 2[c.rvd]] A[1[b.rvd]]";
    // The first empty line ends the list, so the names after it are ignored.
    QTest::newRow("empty line ends the list") << QStringList { "A_1_a.rvd", "", "A_1_b.rvd" } << "A[1[a.rvd]]";
    // Names that do not split into group and number are listed as they are.
    QTest::newRow("not three parts") << QStringList { "A_1.rvd", "A_1_b_c.rvd", "plain.rvd", "A_1_d.rvd" }
                                     << "A[1[b_c.rvd d.rvd]] A_1.rvd plain.rvd";
    // An empty group text still makes a group, shown with an empty label.
    QTest::newRow("empty group text") << QStringList { "_4_a.rvd" } << "[4[a.rvd]]";
    // The number is read in decimal, so "007" becomes 7, and text that is not a number reads as 0.
    QTest::newRow("number read in decimal") << QStringList { "A_007_a.rvd", "A_x_b.rvd" } << "A[0[b.rvd] 7[a.rvd]]";
    // The leaf keeps the third part with its suffix replaced by ".rvd": "a.RVD" gives "a.rvd",
    // "xyz" gives "xyz.rvd", and an empty part gives ".rvd", which sorts first.
    QTest::newRow("suffix replaced") << QStringList { "A_1_a.RVD", "A_1_xyz", "A_1_.rvd" }
                                     << "A[1[.rvd a.rvd xyz.rvd]]";
    // A row of the tree is one line: control characters inside a name are
    // shown with the export's escapes.
    QTest::newRow("control characters shown escaped")
        << QStringList { QStringLiteral("A\tB_1_c\u001bd.rvd") } << "A\\tB[1[c\\x1bd.rvd]]";
    // So are characters of no width: these two groups would look alike.
    QTest::newRow("invisible characters shown escaped") << QStringList { QString::fromUtf8("zw\u200b_1_20240807.rvd"),
        QStringLiteral("zw_1_2024\u00ad0807.rvd") } << "zw\\u200b[1[20240807.rvd]] zw[1[2024\\xad0807.rvd]]";
    // Blanks and tabs around a name are trimmed before grouping.
    QTest::newRow("blanks around names") << QStringList { "  A_1_a.rvd \t" } << "A[1[a.rvd]]";
    // Names that hold a path separator or a parent step, and "." or ".." on their own, are
    // dropped; the other names in the list still load.
    QTest::newRow("names leading out of the folder are skipped")
        << QStringList { "../A_1_a.rvd", "A_1_..\\b.rvd", "A_1_c/d.rvd", ".", "..", "A_1_e.rvd" } << "A[1[e.rvd]]";
    // Sorting compares character codes, so "B.rvd" comes before "a.rvd".
    QTest::newRow("case-sensitive sort") << QStringList { "A_1_b.rvd", "A_1_B.rvd", "A_1_a.rvd" }
                                         << "A[1[B.rvd a.rvd b.rvd]]";
}

void TestFarDirFileWidget::namesAreGroupedOrDropped()
{
    QFETCH(QStringList, names);
    QFETCH(QString, tree);
    CloudTestFiles::writeSharedFile(withHeader(folder.path(), names));
    FarDirFileWidget widget;
    QCOMPARE(widget.loadDownloadedFiles(), true);
    QCOMPARE(dump(treeOf(widget)), tree);
    // In every row, grouped or not, exactly one leaf is marked.
    QCOMPARE(markedLeaves(treeOf(widget)).size(), 1);
}

// The file as the client writes it or as another writer may: a bare line
// feed reads as CR LF does, blanks around a name are dropped, the folder is
// read exactly as written ("x " is another folder than "x"), and a byte
// order mark is a name's own first character ("\uFEFFzw_1.rvd" and
// "zw_1.rvd" are two recordings: the list names the one the client saved).
void TestFarDirFileWidget::handOffBytesRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("bare line feeds") << QByteArray("user\npass\n/data/in\nA_1_a.rvd\nA_2_b.rvd") << "/data/in"
                                     << QStringList { "A_1_a.rvd", "A_2_b.rvd" };
    QTest::newRow("folder with blanks at its ends")
        << QByteArray("user\r\n\r\n /data/in \r\n A_1_a.rvd\t\r\n") << " /data/in " << QStringList { "A_1_a.rvd" };
    // In "/data/in\r\r\n" only the final CR LF ends the line, so one carriage return stays in the
    // folder.
    QTest::newRow("folder ending in its own carriage return")
        << QByteArray("user\r\n\r\n/data/in\r\r\nA_1_a.rvd\r\n") << "/data/in\r" << QStringList { "A_1_a.rvd" };
    QTest::newRow("byte order mark in a name")
        << QByteArray("user\r\n\r\n/data/in\r\n\xEF\xBB\xBFzw_1.rvd\r\nzw_1.rvd\r\n") << "/data/in"
        << QStringList { QString(QChar(0xfeff)) + QStringLiteral("zw_1.rvd"), "zw_1.rvd" };
}

void TestFarDirFileWidget::handOffBytesRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, folder);
    QFETCH(QStringList, names);
    // Called with no lines only to get the shared file's path; the file is then overwritten with
    // the raw bytes.
    const QString path = CloudTestFiles::writeSharedFile({});
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    // Read directly through DownloadListReader, without a widget, so only the parsing is checked.
    const DownloadList list = DownloadListReader::read(path);
    QCOMPARE(list.folder, folder);
    QCOMPARE(list.fileNames, names);
}

void TestFarDirFileWidget::nothingListedLeavesTheTreeEmpty_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("login only") << true << QStringList { "user", "", folder.path() };
    QTest::newRow("empty file") << true << QStringList {};
    QTest::newRow("no file") << false << QStringList {};
    // A list whose names are all dropped counts as nothing listed.
    QTest::newRow("only unusable names") << true << withHeader(folder.path(), { "..", "c/d.rvd" });
}

void TestFarDirFileWidget::nothingListedLeavesTheTreeEmpty()
{
    QFETCH(bool, fileExists);
    QFETCH(QStringList, lines);
    FarDirFileWidget widget;
    // A good load comes first, so the failed load below shows what it clears and what it keeps.
    CloudTestFiles::writeSharedFile(withHeader(folder.path(), exampleNames()));
    QVERIFY(widget.loadDownloadedFiles());

    const QString path = CloudTestFiles::writeSharedFile(lines);
    if (!fileExists)
        QFile::remove(path);
    QSignalSpy opened(&widget, &FarDirFileWidget::farFileOpen);
    // The failed load returns false and clears the tree and the loaded flag, yet keeps the current
    // name; stepping then changes nothing, and no file-open signal is sent.
    QVERIFY(!widget.loadDownloadedFiles());
    QVERIFY(!widget.loaded);
    QCOMPARE(treeOf(widget)->topLevelItemCount(), 0);
    QCOMPARE(widget.currentFileName, QStringLiteral("A_1_w.rvd")); // kept from the earlier load
    widget.nextFile();
    widget.previousFile();
    QCOMPARE(widget.currentFileName, QStringLiteral("A_1_w.rvd"));
    QCOMPARE(opened.count(), 0);
}

void TestFarDirFileWidget::singleFileStaysCurrent()
{
    // With one file, stepping either way wraps back onto it.
    CloudTestFiles::writeSharedFile(withHeader(folder.path(), { "A_1_a.rvd" }));
    FarDirFileWidget widget;
    QVERIFY(widget.loadDownloadedFiles());
    widget.nextFile();
    QCOMPARE(widget.currentFileName, QStringLiteral("A_1_a.rvd"));
    widget.previousFile();
    QCOMPARE(widget.currentFileName, QStringLiteral("A_1_a.rvd"));
    QCOMPARE(markedLeaves(treeOf(widget)), QStringList { "A/1/a.rvd" });
}

void TestFarDirFileWidget::doubleClickMakesALeafCurrent()
{
    CloudTestFiles::writeSharedFile(withHeader(folder.path(), exampleNames()));
    FarDirFileWidget widget;
    QTreeWidget *tree = treeOf(widget);
    QSignalSpy opened(&widget, &FarDirFileWidget::farFileOpen);
    // Before any load a double-click does nothing.
    emit tree->itemDoubleClicked(nullptr, 0);
    QVERIFY(widget.loadDownloadedFiles());

    // Group and number items are not leaves: double-clicking them changes neither the current file
    // nor the mark.
    for (const char *notALeaf : { "A", "A/1", "B" }) {
        emit tree->itemDoubleClicked(itemAt(tree, notALeaf), 0);
        QCOMPARE(widget.currentFileName, QStringLiteral("A_1_w.rvd"));
        QCOMPARE(markedLeaves(tree), QStringList { "A/1/w.rvd" });
    }
    QCOMPARE(opened.count(), 0);

    // A leaf responds from either column, and the signal carries the name as listed, not the
    // leaf's text.
    emit tree->itemDoubleClicked(itemAt(tree, "B/1/z.rvd"), 1);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.at(0).at(0).toString(), QStringLiteral("B_1_z.rvd"));
    QCOMPARE(widget.currentFileName, QStringLiteral("B_1_z.rvd"));
    QCOMPARE(markedLeaves(tree), QStringList { "B/1/z.rvd" });
    QCOMPARE(expandedItems(tree), (QStringList { "B", "B/1" }));
    // Moving on starts from the double-clicked file.
    widget.nextFile();
    // Next from B_1_z, the last file, wraps to A_1_w; two steps back from there reach A_2_x.
    QCOMPARE(widget.currentFileName, QStringLiteral("A_1_w.rvd"));
    widget.previousFile();
    widget.previousFile();
    QCOMPARE(widget.currentFileName, QStringLiteral("A_2_x.rvd"));
}

void TestFarDirFileWidget::sizeColumnInKilobytes_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    // The text is bytes / 1024 in six significant digits: 1536 gives 1.5; 1500000 gives
    // 1464.84375, shown as 1464.84; 1073741824 gives 1048576, shown as 1.04858e+06.
    QTest::newRow("1536") << qint64(1536) << "1.5KB";
    QTest::newRow("1500000") << qint64(1500000) << "1464.84KB";
    QTest::newRow("1 GiB") << qint64(1073741824) << "1.04858e+06KB";
    QTest::newRow("empty") << qint64(0) << "0KB";
    // A missing file shows as 0KB, just like an empty one.
    QTest::newRow("missing") << qint64(-1) << "0KB";
}

void TestFarDirFileWidget::sizeColumnInKilobytes()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    const QString name = QStringLiteral("S_1_size.rvd");
    QFile file(folder.filePath(name));
    file.remove();
    // A negative size stands for no file at all; the old file is removed first so that this row
    // finds none.
    if (bytes >= 0) {
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(bytes)); // sparse: no gigabyte is written
        file.close();
    }
    CloudTestFiles::writeSharedFile(withHeader(folder.path(), { name }));
    FarDirFileWidget widget;
    QVERIFY(widget.loadDownloadedFiles());
    QTreeWidgetItem *leaf = itemAt(treeOf(widget), "S/1/size.rvd");
    QVERIFY(leaf);
    QCOMPARE(leaf->text(1), text);
    // Removed again so that later rows and tests start without it.
    file.remove();
}

void TestFarDirFileWidget::formSettings()
{
    FarDirFileWidget widget;
    QTreeWidget *tree = treeOf(widget);
    // Geometry and style are compared exactly, so any change to the widget's form has to be made
    // here too.
    QCOMPARE(widget.frameShape(), QFrame::StyledPanel);
    QCOMPARE(widget.size(), QSize(317, 570));
    QCOMPARE(tree->minimumWidth(), 270);
    QCOMPARE(tree->maximumWidth(), 330);
    QCOMPARE(tree->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(tree->frameShape(), QFrame::NoFrame);
    QCOMPARE(tree->styleSheet(), QStringLiteral("QTreeWidget::item{height:30px}"));
}

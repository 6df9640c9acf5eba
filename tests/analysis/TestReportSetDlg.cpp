/*
 * Tests the report settings dialog, ReportSetDlg, on fixture recordings from ReportFixture::make,
 * checking what it shows and what it stores in its info member after OK or Cancel. Each test
 * builds a record, constructs the dialog on it, finds widgets by object name through the child
 * helper, sets values or clicks buttons, then compares the result. The slots ending in _data
 * supply one table row per case to the slot of the same name. The combo list test also shows the
 * dialog under the program's style sheet, in Chinese or English, and measures the rows of each
 * opened popup.
 */
#include "TestReportSetDlg.h"

#include "EnglishCatalogue.h"
#include "ProgramStyleSheet.h"
#include "ReportFixture.h"
#include "ReportSetDlg.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
// Collects the texts of checkBox_1 to checkBox_8, in box order, that would be visible with the
// dialog; isVisibleTo is used because most tests never show the dialog, so isVisible would be
// false for every box.
QStringList shownBoxes(ReportSetDlg &dialog)
{
    QStringList shown;
    for (int number = 1; number <= 8; ++number) {
        auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("checkBox_%1").arg(number));
        if (box->isVisibleTo(&dialog))
            shown << box->text();
    }
    return shown;
}

// qFatal ends the whole run when the name is missing, printing it, so a renamed widget stops at
// once instead of failing later on a null pointer.
template <typename W>
W *child(QDialog &dialog, const char *name)
{
    W *widget = dialog.findChild<W *>(QLatin1String(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}
} // namespace

void TestReportSetDlg::timeFromStamp_data()
{
    QTest::addColumn<QString>("stamp");
    QTest::addColumn<QString>("time");
    // Fourteen and twelve characters both give the same "yyyy.MM.dd hh:mm" text, the seconds
    // dropped; eleven characters and the empty stamp both give an empty string.
    QTest::newRow("full stamp") << "20190315143059"
                                << "2019.03.15 14:30";
    QTest::newRow("twelve characters") << "201903151430"
                                       << "2019.03.15 14:30";
    QTest::newRow("eleven characters") << "20190315143"
                                       << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestReportSetDlg::timeFromStamp()
{
    QFETCH(QString, stamp);
    QFETCH(QString, time);
    QCOMPARE(ReportSetDlg::timeFromStamp(stamp), time);
}

void TestReportSetDlg::timePrefilledFromHeader()
{
    // The time field is expected to hold the same text that timeFromStamp gives for the full stamp
    // row above.
    auto record = ReportFixture::make(4, 10);
    ReportSetDlg dialog(record.get());
    QCOMPARE(child<QLineEdit>(dialog, "Edit_time")->text(), QStringLiteral("2019.03.15 14:30"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("打印参数设置"));
    QCOMPARE(dialog.size(), QSize(383, 500));
    // Twelve structure choices are expected, and the tenth (index 9) is checked by its exact text.
    QCOMPARE(child<QComboBox>(dialog, "comboBox_assessMode")->count(), 12);
    QCOMPARE(child<QComboBox>(dialog, "comboBox_assessMode")->itemText(9),
        QStringLiteral("新浇大体积混凝土（C20）（龄期：初凝～3天）"));
}

void TestReportSetDlg::boxesOfferedByChannelCount_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<QStringList>("shown");
    // Boxes appear per channel up to four, then in pairs: five channels show the same four boxes
    // as four, seven the same six as six, and twelve stop at the eight boxes there are.
    QTest::newRow("1") << 1 << QStringList { "X1" };
    QTest::newRow("2") << 2 << QStringList { "X1", "Y1" };
    QTest::newRow("3") << 3 << QStringList { "X1", "Y1", "Z1" };
    QTest::newRow("4") << 4 << QStringList { "X1", "Y1", "Z1", "N1" };
    QTest::newRow("5") << 5 << QStringList { "X1", "Y1", "Z1", "N1" };
    QTest::newRow("6") << 6 << QStringList { "X1", "Y1", "Z1", "N1", "X2", "Y2" };
    QTest::newRow("7") << 7 << QStringList { "X1", "Y1", "Z1", "N1", "X2", "Y2" };
    QTest::newRow("8") << 8 << QStringList { "X1", "Y1", "Z1", "N1", "X2", "Y2", "Z2", "N2" };
    QTest::newRow("12") << 12 << QStringList { "X1", "Y1", "Z1", "N1", "X2", "Y2", "Z2", "N2" };
}

void TestReportSetDlg::boxesOfferedByChannelCount()
{
    QFETCH(int, channels);
    QFETCH(QStringList, shown);
    auto record = ReportFixture::make(channels, 10);
    ReportSetDlg dialog(record.get());
    QCOMPARE(shownBoxes(dialog), shown);
    // Every box starts ticked, the hidden ones too: they must not count.
    child<QPushButton>(dialog, "BtnOK")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Expected numbers are the 1-based box numbers of the shown names: with six channels X1 to Y2
    // give {1, 2, 3, 4, 5, 6}, so ticked hidden boxes 7 and 8 must be left out.
    QVector<int> numbers;
    const QStringList names = { "X1", "Y1", "Z1", "N1", "X2", "Y2", "Z2", "N2" };
    for (const QString &name : shown)
        numbers << names.indexOf(name) + 1;
    QCOMPARE(dialog.info.channels, numbers);
}

void TestReportSetDlg::okStoresTrimmedTextsAndChoices()
{
    auto record = ReportFixture::make(8, 10);
    ReportSetDlg dialog(record.get());
    // Leading and trailing spaces and tabs are expected to be stripped, while the space inside the
    // title stays.
    child<QLineEdit>(dialog, "Edit_title")->setText("  一号 爆破  ");
    child<QLineEdit>(dialog, "Edit_company")->setText(" ACME ");
    child<QLineEdit>(dialog, "Edit_person")->setText("\tLi Si ");
    child<QLineEdit>(dialog, "Edit_site")->setText(" pit 3");
    child<QLineEdit>(dialog, "Edit_time")->setText(" 2020.01.02 03:04 ");
    // On eight channels, unticking boxes 2 and 7 leaves the numbers {1, 3, 4, 5, 6, 8}.
    child<QCheckBox>(dialog, "checkBox_2")->setChecked(false);
    child<QCheckBox>(dialog, "checkBox_7")->setChecked(false);
    child<QComboBox>(dialog, "comboBox_assessMode")->setCurrentIndex(6);
    child<QComboBox>(dialog, "comboBox_FreqMode")->setCurrentIndex(1);
    child<QComboBox>(dialog, "comboBox_NoiseTime")->setCurrentIndex(1);
    child<QPushButton>(dialog, "BtnOK")->click();

    const ReportSetInfo &info = dialog.info;
    QCOMPARE(info.title, QStringLiteral("一号 爆破"));
    QCOMPARE(info.testUnit, QStringLiteral("ACME"));
    QCOMPARE(info.tester, QStringLiteral("Li Si"));
    QCOMPARE(info.place, QStringLiteral("pit 3"));
    QCOMPARE(info.time, QStringLiteral("2020.01.02 03:04"));
    QCOMPARE(info.channels, (QVector<int> { 1, 3, 4, 5, 6, 8 }));
    QVERIFY(info.assess);
    QCOMPARE(info.structureType, 6);
    // The structure name stored is the text of combo item 6 as chosen.
    QCOMPARE(info.structureName, QStringLiteral("交通隧道"));
    QCOMPARE(info.frequencyChoice, 1);
    QCOMPARE(info.noiseTime, 1);
}

void TestReportSetDlg::assessSwitchGreysOutItsChoices()
{
    auto record = ReportFixture::make(4, 10);
    ReportSetDlg dialog(record.get());
    auto *assess = child<QCheckBox>(dialog, "checkBox_Assess");
    QVERIFY(assess->isChecked());
    const char *greyed[] = { "label_AssessMode", "label_FreqMode", "comboBox_assessMode", "comboBox_FreqMode" };
    const char *kept[] = { "label_FreqMode_2", "comboBox_NoiseTime" };
    // The assess box starts ticked, so this click unticks it: the structure and frequency choices
    // grey out while the noise time choice and its label stay enabled.
    assess->click();
    for (const char *name : greyed)
        QVERIFY2(!child<QWidget>(dialog, name)->isEnabled(), name);
    for (const char *name : kept)
        QVERIFY2(child<QWidget>(dialog, name)->isEnabled(), name);

    // A choice made while greyed out is still stored, and unticking all four shown boxes leaves no
    // channels at all.
    child<QComboBox>(dialog, "comboBox_assessMode")->setCurrentIndex(3);
    child<QCheckBox>(dialog, "checkBox_1")->setChecked(false);
    child<QCheckBox>(dialog, "checkBox_2")->setChecked(false);
    child<QCheckBox>(dialog, "checkBox_3")->setChecked(false);
    child<QCheckBox>(dialog, "checkBox_4")->setChecked(false);
    child<QPushButton>(dialog, "BtnOK")->click();
    QVERIFY(!dialog.info.assess);
    QCOMPARE(dialog.info.structureType, 3); // stored all the same
    QVERIFY(dialog.info.channels.isEmpty());

    // A second click ticks the box again and enables the greyed widgets.
    assess->click();
    for (const char *name : greyed)
        QVERIFY2(child<QWidget>(dialog, name)->isEnabled(), name);
}

void TestReportSetDlg::cancelRejects()
{
    auto record = ReportFixture::make(4, 10);
    ReportSetDlg dialog(record.get());
    dialog.show();
    child<QPushButton>(dialog, "BtnCancel")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // A rejected dialog leaves info.channels as constructed, empty.
    QVERIFY(dialog.info.channels.isEmpty());
}

void TestReportSetDlg::comboListsShowEntriesWholeAndApart_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("comboName");
    // Two combos times two languages give four rows.
    for (const char *name : { "comboBox_assessMode", "comboBox_FreqMode" }) {
        QTest::addRow("%s, Chinese", name) << false << QString(name);
        QTest::addRow("%s, English", name) << true << QString(name);
    }
}

void TestReportSetDlg::comboListsShowEntriesWholeAndApart()
{
    QFETCH(bool, english);
    QFETCH(QString, comboName);
    // The catalogue installs the English translation only when asked, and the check makes sure
    // that happened.
    const EnglishCatalogue catalogue(english);
    QVERIFY(catalogue.isInstalled() == english);
    // Held for the whole test so that the popup is laid out under the program's style sheet.
    const ProgramStyleSheet styleSheet;
    auto record = ReportFixture::make(8, 10);
    ReportSetDlg dialog(record.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *combo = child<QComboBox>(dialog, qPrintable(comboName));
    combo->showPopup();
    QAbstractItemView *list = combo->view();
    // The popup may become visible only after events are handled, so the check is retried until it
    // is.
    QTRY_VERIFY(list->isVisible());

    const QFontMetrics metrics = list->fontMetrics();
    // Room for the text's margins: the focus frame's horizontal margin plus one on each side, e.g.
    // a margin of 2 allows 6 pixels.
    const int textMargins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    QRect previous;
    for (int i = 0; i < combo->count(); ++i) {
        const QString text = combo->itemText(i);
        const QRect row = list->visualRect(list->model()->index(i, 0));
        QVERIFY2(row.height() >= metrics.height(), qPrintable(text));
        // QRect::bottom is top + height - 1, so rows that touch without a gap pass, and any
        // overlap fails.
        QVERIFY2(i == 0 || row.top() > previous.bottom(),
            qPrintable(QStringLiteral("%1 overlaps the row above it").arg(text)));
        // The text's width plus margins must fit the list's viewport, or the entry is drawn cut
        // off.
        QVERIFY2(metrics.horizontalAdvance(text) + textMargins <= list->viewport()->width(),
            qPrintable(QStringLiteral("%1 is cut at %2 pixels").arg(text).arg(list->viewport()->width())));
        previous = row;
    }
    combo->hidePopup();
}

/*
 * Builds the tool-bar page widgets and inspects their generated ui members: object names, texts,
 * icon sizes, popup modes and which buttons are hidden. None of the pages is shown, so the tests
 * use isHidden, which reports an explicit hide, rather than isVisible, which would be false for
 * every child. DoubleToolButton, the two-part button made of btnUp and btnDown, is checked on its
 * own first, then as part of the device and work pages.
 */
#include "TestToolBarPages.h"
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include "DoubleToolButton.h"
#include "ToolBarData.h"
#include "ToolBarDeviceCtrl.h"
#include "ToolBarFileOpera.h"
#include "ToolBarFileRepair.h"
#include "ToolBarSaveConfig.h"
#include "ToolBarViewPlotCtrl.h"
#include "ToolBarViewPlotRange.h"
#include "ToolBarViewUnit.h"
#include "ToolBarWorkConfig.h"
#include "ToolbarAnalyseNew.h"
#include "ToolbarAssessNew.h"
#include "ui_DoubleToolButton.h"
#include "ui_ToolBarData.h"
#include "ui_ToolBarDeviceCtrl.h"
#include "ui_ToolBarFileOpera.h"
#include "ui_ToolBarSaveConfig.h"
#include "ui_ToolBarViewPlotCtrl.h"
#include "ui_ToolBarViewPlotRange.h"
#include "ui_ToolBarViewUnit.h"
#include "ui_ToolBarWorkConfig.h"
#include "ui_ToolbarAnalyseNew.h"
#include "ui_ToolbarAssessNew.h"

void TestToolBarPages::doubleButtonIndexSelectsAHalf_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("upper");
    // Only index 0 selects the upper half. Every other value, including 2 and −1, goes to the
    // lower half.
    QTest::newRow("0") << 0 << true;
    QTest::newRow("1") << 1 << false;
    QTest::newRow("2") << 2 << false;
    QTest::newRow("-1") << -1 << false;
}

void TestToolBarPages::doubleButtonIndexSelectsAHalf()
{
    QFETCH(int, index);
    QFETCH(bool, upper);
    DoubleToolButton control;
    control.setButtonText(index, QStringLiteral("x"));
    control.setButtonIconSize(index, QSize(7, 7));
    QToolButton *chosen = upper ? control.ui->btnUp : control.ui->btnDown;
    QToolButton *other = upper ? control.ui->btnDown : control.ui->btnUp;
    QCOMPARE(chosen->text(), QStringLiteral("x"));
    QCOMPARE(chosen->iconSize(), QSize(7, 7));
    // The other half keeps its empty text, so each call affects one half only.
    QVERIFY(other->text().isEmpty());
}

void TestToolBarPages::doubleButtonNamesAndPopup()
{
    DoubleToolButton unnamed;
    // Without a name of its own, the widget takes its class name.
    QCOMPARE(unnamed.objectName(), QStringLiteral("DoubleToolButton"));
    QCOMPARE(unnamed.ui->btnDown->popupMode(), QToolButton::InstantPopup);
    QWidget parent;
    // Owned by parent after setParent and deleted with it.
    auto *named = new DoubleToolButton;
    named->setObjectName(QStringLiteral("mine"));
    named->setParent(&parent);
    DoubleToolButton another(&parent);
    // A name set before parenting survives, even when another instance is created under the same
    // parent.
    QCOMPARE(named->objectName(), QStringLiteral("mine"));
}

void TestToolBarPages::olderPageButtonsAreRenamed()
{
    ToolBarFileOpera page;
    QCOMPARE(page.objectName(), QStringLiteral("scrollpage"));
    // The form's original button names are gone: exactly five tool buttons share the name
    // normaltoolbutton, and print is hidden while open stays.
    QVERIFY(page.findChild<QWidget *>(QStringLiteral("btnOpen")) == nullptr);
    QCOMPARE(page.findChildren<QToolButton *>(QStringLiteral("normaltoolbutton")).size(), 5);
    QVERIFY(page.ui->btnPrint->isHidden());
    QVERIFY(!page.ui->btnOpen->isHidden());
    QCOMPARE(page.ui->btnSaveAs->text(), QStringLiteral("Save As"));

    ToolBarFileRepair repair;
    QCOMPARE(repair.objectName(), QStringLiteral("scrollpage"));
}

void TestToolBarPages::devicePagesFinishTheirDoubleButtons()
{
    ToolBarDeviceCtrl control;
    DoubleToolButton *search = control.ui->deviceSearch;
    // The page renames its double button and both halves. The down half's caption ends in two
    // spaces.
    QCOMPARE(search->objectName(), QStringLiteral("doublebtnicon"));
    QCOMPARE(search->ui->btnUp->objectName(), QStringLiteral("doublebtniconup"));
    QCOMPARE(search->ui->btnDown->objectName(), QStringLiteral("doublebtnicondown"));
    QCOMPARE(search->ui->btnDown->text(), QStringLiteral("Search  "));
    QCOMPARE(search->ui->btnUp->iconSize(), QSize(32, 32));
    // The picture written without a slash after the colon still loads.
    QVERIFY(!search->ui->btnUp->icon().pixmap(32, 32).isNull());
    // No child keeps the name btnUp, so every inner button was renamed.
    QVERIFY(control.findChild<QWidget *>(QStringLiteral("btnUp")) == nullptr);

    ToolBarWorkConfig work;
    QVERIFY(work.ui->dim->isHidden());
    QCOMPARE(work.ui->negLength->ui->btnDown->text(), QStringLiteral("Neg Length  "));
    QCOMPARE(work.ui->workMode->popupMode(), QToolButton::InstantPopup);

    ToolBarSaveConfig save;
    // Read-only, but text can still be selected with the mouse.
    QVERIFY(save.ui->textEdit->isReadOnly());
    QVERIFY(save.ui->textEdit->textInteractionFlags() & Qt::TextSelectableByMouse);
    QCOMPARE(save.ui->textEdit->objectName(), QStringLiteral("textEdit"));
}

void TestToolBarPages::viewPagesHideWhatTheyDoNotOffer()
{
    ToolBarViewPlotCtrl control;
    const QList<QToolButton *> buttons = control.findChildren<QToolButton *>();
    // The page holds exactly ten tool buttons, and of these only restore and alignx are left
    // shown.
    QCOMPARE(buttons.size(), 10);
    for (QToolButton *button : buttons) {
        const bool shown = button == control.ui->restore || button == control.ui->alignx;
        QCOMPARE(button->isHidden(), !shown);
        QCOMPARE(button->objectName(), QStringLiteral("normaltoolbutton"));
    }
    // The initial check states: drag and yzoom are on, calipers is off.
    QVERIFY(control.ui->drag->isChecked());
    QVERIFY(!control.ui->calipers->isChecked());
    QVERIFY(control.ui->yzoom->isChecked());

    ToolBarViewPlotRange range;
    QVERIFY(range.ui->yRange->isHidden());
    QCOMPARE(range.ui->channelConfig->text(), QStringLiteral("Ch Config"));

    ToolBarViewUnit unit;
    QCOMPARE(unit.ui->xunit->objectName(), QStringLiteral("hortoolbutton"));
    // The unit page's x-unit button is 30 pixels high. Its channel-config button is hidden but
    // still carries its caption.
    QCOMPARE(unit.ui->xunit->height(), 30);
    QVERIFY(unit.ui->channelconfig->isHidden());
    QCOMPARE(unit.ui->channelconfig->text(), QStringLiteral("Ch Config  "));

    ToolBarData data;
    QVERIFY(data.ui->filter->isHidden());
    QVERIFY(!data.ui->fft->isHidden());
}

void TestToolBarPages::ribbonPagesCarryTheFormTexts()
{
    ToolbarAnalyseNew analyse;
    QCOMPARE(analyse.ui->BtnFSpectrum->text(), QString::fromUtf8("频率谱"));
    QCOMPARE(analyse.ui->BtnYUnit->popupMode(), QToolButton::InstantPopup);
    QCOMPARE(analyse.ui->BtnYUnit->iconSize(), QSize(32, 32));
    // The analyse ribbon page is capped at 64 pixels high.
    QCOMPARE(analyse.maximumHeight(), 64);

    ToolbarAssessNew assess;
    QCOMPARE(assess.ui->BtnSafeAseess->text(), QString::fromUtf8("爆破振动安全评估"));
}

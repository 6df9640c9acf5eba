#include "TestMenuManage.h"
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QtTest>

#include "MyMenuManage.h"

void TestMenuManage::fill(MyMenuManage &menu, QObject *owner, const QStringList &texts)
{
    for (int i = 0; i < texts.size(); ++i) {
        auto *action = new QAction(texts.at(i), owner);
        action->setCheckable(true);
        action->setObjectName(QString::number(i));
        menu.actionList().append(action);
    }
    menu.makeMenu();
}

void TestMenuManage::newMenuHasNoChoice()
{
    MyMenuManage menu;
    QCOMPARE(menu.menu()->objectName(), QStringLiteral("submenu"));
    QVERIFY(menu.actionGroup()->isExclusive());
    QCOMPARE(menu.checkedIndex(), -1);
    QVERIFY(menu.checkedAction() == nullptr);
}

void TestMenuManage::setCheckedIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");
    QTest::newRow("below range") << -1 << 1;
    QTest::newRow("list length") << 3 << 1;
    QTest::newRow("first") << 0 << 0;
    QTest::newRow("last") << 2 << 2;
}

void TestMenuManage::setCheckedIndex()
{
    QFETCH(int, index);
    QFETCH(int, expected);
    QObject owner;
    MyMenuManage menu;
    fill(menu, &owner, { "cm/s  ", "mm/s  ", "inch/s  " });
    menu.setCheckedIndex(1);
    menu.setCheckedIndex(index);
    QCOMPARE(menu.checkedIndex(), expected);
    // The group keeps exactly one choice ticked.
    int ticked = 0;
    for (QAction *action : menu.actionList())
        ticked += action->isChecked() ? 1 : 0;
    QCOMPARE(ticked, 1);
}

void TestMenuManage::setCheckedActionIgnoresNull()
{
    QObject owner;
    MyMenuManage menu;
    fill(menu, &owner, { "a", "b" });
    menu.setCheckedAction(menu.actionList().at(1));
    menu.setCheckedAction(nullptr);
    QCOMPARE(menu.checkedIndex(), 1);
    QCOMPARE(menu.checkedAction(), menu.actionList().at(1));
}

void TestMenuManage::checkedActionOutsideListGivesMinusOne()
{
    QObject owner;
    MyMenuManage menu;
    fill(menu, &owner, { "a", "b" });
    auto *stranger = new QAction("c", &owner);
    stranger->setCheckable(true);
    menu.actionGroup()->addAction(stranger);
    stranger->setChecked(true);
    QCOMPARE(menu.checkedIndex(), -1);
}

void TestMenuManage::clearDeletesTheReplacedActionsAfterwards()
{
    QObject owner;
    MyMenuManage menu;
    fill(menu, &owner, { "a", "b" });
    QPointer<QAction> first = menu.actionList().at(0);
    QPointer<QAction> second = menu.actionList().at(1);
    first->setChecked(true);

    menu.clear();
    QVERIFY(menu.actionList().isEmpty());
    QVERIFY(menu.menu()->actions().isEmpty());
    QVERIFY(menu.actionGroup()->actions().isEmpty());
    // Still there while the pick that caused the rebuild is being handled.
    QVERIFY(!first.isNull() && !second.isNull());
    QCOMPARE(menu.checkedIndex(), -1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull() && second.isNull());
    QVERIFY(owner.children().isEmpty());
}

void TestMenuManage::makeMenuTwiceKeepsOneEntryEach()
{
    QObject owner;
    MyMenuManage menu;
    fill(menu, &owner, { "a", "b", "c" });
    QCOMPARE(menu.makeMenu(), menu.menu());
    QCOMPARE(menu.menu()->actions().size(), 3);
    QCOMPARE(menu.actionGroup()->actions().size(), 3);
}

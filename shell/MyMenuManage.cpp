#include "MyMenuManage.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

MyMenuManage::MyMenuManage()
    : popupMenu(new QMenu)
    , group(nullptr)
{
    popupMenu->setObjectName(QStringLiteral("submenu"));
    group = new QActionGroup(nullptr);
}

// The entries are the owner's children and go with it; the group and the menu
// are the manager's own.
MyMenuManage::~MyMenuManage()
{
    delete group;
    delete popupMenu;
}

QMenu *MyMenuManage::makeMenu()
{
    for (QAction *action : qAsConst(actions))
        group->addAction(action);
    // QWidget::addActions moves an action that is already in the menu to the
    // end instead of adding it twice, so a second call keeps one entry each.
    popupMenu->addActions(actions);
    return popupMenu;
}

void MyMenuManage::clear()
{
    // A rebuild replaces every entry: the old ones go, or each rebuild would
    // leave its entries on their parent (the main window) for the program's
    // life. They go later, because the entry that was picked is often still
    // being triggered while its menu is rebuilt.
    for (QAction *action : qAsConst(actions)) {
        group->removeAction(action);
        popupMenu->removeAction(action);
        action->deleteLater();
    }
    actions.clear();
    popupMenu->clear();
}

QAction *MyMenuManage::checkedAction() const
{
    return group->checkedAction();
}

int MyMenuManage::checkedIndex() const
{
    QAction *checked = group->checkedAction();
    if (actions.isEmpty() || checked == nullptr)
        return -1;
    return actions.indexOf(checked);
}

void MyMenuManage::setCheckedIndex(int index)
{
    if (index < 0 || index >= actions.size())
        return;
    actions.at(index)->setChecked(true);
}

void MyMenuManage::setCheckedAction(QAction *action)
{
    if (action != nullptr)
        action->setChecked(true);
}

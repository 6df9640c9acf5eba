#include "MyMenuManage.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

MyMenuManage::MyMenuManage()
    : m_menu(new QMenu)
    , m_group(nullptr)
{
    m_menu->setObjectName(QStringLiteral("submenu"));
    m_group = new QActionGroup(nullptr);
}

MyMenuManage::~MyMenuManage() = default;

QMenu *MyMenuManage::makeMenu()
{
    for (QAction *action : qAsConst(m_actions))
        m_group->addAction(action);
    // QWidget::addActions moves an action that is already in the menu to the
    // end instead of adding it twice, so a second call keeps one entry each.
    m_menu->addActions(m_actions);
    return m_menu;
}

void MyMenuManage::clear()
{
    for (QAction *action : qAsConst(m_actions))
        m_group->removeAction(action);
    m_actions.clear();
    // Deletes only actions whose parent is the menu; the shell's own actions
    // have the main window as parent and survive.
    m_menu->clear();
}

QAction *MyMenuManage::checkedAction() const
{
    return m_group->checkedAction();
}

int MyMenuManage::checkedIndex() const
{
    QAction *checked = m_group->checkedAction();
    if (m_actions.isEmpty() || checked == nullptr)
        return -1;
    return m_actions.indexOf(checked);
}

void MyMenuManage::setCheckedIndex(int index)
{
    if (index < 0 || index >= m_actions.size())
        return;
    m_actions.at(index)->setChecked(true);
}

void MyMenuManage::setCheckedAction(QAction *action)
{
    if (action != nullptr)
        action->setChecked(true);
}

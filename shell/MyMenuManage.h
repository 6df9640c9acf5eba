#pragma once

#include <QList>

class QAction;
class QActionGroup;
class QMenu;

// A drop-down choice: a pop-up menu whose actions form one exclusive group,
// together with the list of those actions in menu order. The owner fills the
// list, then calls makeMenu. The menu and the group live as long as the program
// (the shell never destroys a choice menu), so the destructor releases only the list.
class MyMenuManage
{
public:
    MyMenuManage();
    virtual ~MyMenuManage();

    QMenu *menu() const { return m_menu; }
    QActionGroup *actionGroup() const { return m_group; }
    QList<QAction *> &actionList() { return m_actions; }

    QMenu *makeMenu();
    void clear();

    QAction *checkedAction() const;
    int checkedIndex() const;
    void setCheckedIndex(int index);
    void setCheckedAction(QAction *action);

private:
    QMenu *m_menu;
    QList<QAction *> m_actions;
    QActionGroup *m_group;
};

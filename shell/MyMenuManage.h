#pragma once

#include <QList>

class QAction;
class QActionGroup;
class QMenu;

// A drop-down choice: a pop-up menu whose actions form one exclusive group,
// together with the list of those actions in menu order. The owner fills the
// list, then calls makeMenu; the entries of the list belong to the manager
// from then on and clear deletes them. The menu and the group go with the
// manager.
class MyMenuManage
{
public:
    MyMenuManage();
    virtual ~MyMenuManage();

    QMenu *menu() const { return popupMenu; }
    QActionGroup *actionGroup() const { return group; }
    QList<QAction *> &actionList() { return actions; }

    QMenu *makeMenu();
    void clear();

    QAction *checkedAction() const;
    int checkedIndex() const;
    void setCheckedIndex(int index);
    void setCheckedAction(QAction *action);

private:
    QMenu *popupMenu;
    QList<QAction *> actions;
    QActionGroup *group;
};

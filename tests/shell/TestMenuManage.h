#pragma once

#include "MyMenuManage.h"
#include <QObject>

class TestMenuManage : public QObject
{
    Q_OBJECT

private:
    // Builds a choice menu the way the main window does.
    static void fill(MyMenuManage &menu, QObject *owner, const QStringList &texts);

private slots:
    void newMenuHasNoChoice();

    void setCheckedIndex_data();

    void setCheckedIndex();

    void setCheckedActionIgnoresNull();

    void checkedActionOutsideListGivesMinusOne();

    void clearDeletesTheReplacedActionsAfterwards();

    void makeMenuTwiceKeepsOneEntryEach();
};

#pragma once

#include <QObject>
#include <QPointer>
#include <QTableView>

#include "LineBreakDelegate.h"

// The left panel's tables share the panel's fixed width. Where a language's
// texts need more than that, the table's delegate draws them on more lines;
// where even that is not enough, the columns keep their widths and the table
// scrolls rather than cutting a text. The fit is made again whenever the
// panel changes size or language (the models translate their texts each
// time they are asked for).
class PanelTableFit : public QObject
{
    Q_OBJECT

public:
    // Watches panel, which holds the table; all three live as long as it.
    PanelTableFit(QWidget *panel, QTableView *table, LineBreakDelegate *breaks);

    void fit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The width the columns take with every text as the delegate draws it now.
    int naturalWidth() const;
    // The width the columns have beside the row header and a scroll bar.
    int room() const;

    // The panel's children go before this one while the panel is destroyed.
    QPointer<QTableView> table;
    QPointer<LineBreakDelegate> breaks;
};

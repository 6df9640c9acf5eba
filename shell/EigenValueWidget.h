#pragma once

#include <QFrame>

class EigenValueModel;
class PanelTableFit;
class QTableView;
class UnitBreakDelegate;
struct TRecordData;

// The characteristic-value tab of the left panel: a read-only table of the
// values of the last successful read.
class EigenValueWidget : public QFrame
{
    Q_OBJECT

public:
    explicit EigenValueWidget(QWidget *parent = nullptr);
    ~EigenValueWidget() override;

    void setRecord(TRecordData *record);
    EigenValueModel *model() const { return eigenModel; }
    QTableView *table() const { return tableView; }

private:
    QTableView *tableView = nullptr;
    UnitBreakDelegate *unitBreaks = nullptr;
    PanelTableFit *columnFit = nullptr;
    EigenValueModel *eigenModel = nullptr;
};

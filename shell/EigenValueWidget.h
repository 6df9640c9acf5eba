#pragma once

#include <QFrame>

class EigenValueModel;
class QAbstractItemView;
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

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    const QAbstractItemView *asView() const;
    int naturalTableWidth() const;
    void fitColumnsToPanel();

    QTableView *tableView = nullptr;
    UnitBreakDelegate *unitBreaks = nullptr;
    EigenValueModel *eigenModel = nullptr;
};

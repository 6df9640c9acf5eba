#pragma once

#include <QFrame>

class EigenValueModel;
class QTableView;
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
    EigenValueModel *model() const { return m_model; }
    QTableView *table() const { return m_table; }

protected:
    void changeEvent(QEvent *event) override;

private:
    QTableView *m_table = nullptr;
    EigenValueModel *m_model = nullptr;
};

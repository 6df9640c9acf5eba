#ifndef EIGENVALUEWIDGET_H
#define EIGENVALUEWIDGET_H

#include <QWidget>

struct TRecordData;

// The characteristic-value tab of the left panel. For now an empty panel
// that keeps the record it is given; the table comes with the panel's own work.
class EigenValueWidget : public QWidget
{
    Q_OBJECT

public:
    explicit EigenValueWidget(QWidget *parent = nullptr);

    void setRecord(TRecordData *record) { m_record = record; }

private:
    TRecordData *m_record = nullptr;
};

#endif

#ifndef DEVICEINFOWIDGET_H
#define DEVICEINFOWIDGET_H

#include <QWidget>

struct TRecordData;

// The instrument-information tab of the left panel. For now an empty panel
// that keeps the record it is given; the table comes with the panel's own work.
class DeviceInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DeviceInfoWidget(QWidget *parent = nullptr);

    void setRecord(TRecordData *record) { m_record = record; }

private:
    TRecordData *m_record = nullptr;
};

#endif

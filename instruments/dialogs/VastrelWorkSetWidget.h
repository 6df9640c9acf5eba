#pragma once

#include <QVector>

#include "TDeviceWidget.h"

class QComboBox;
class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QVBoxLayout;
class gChannelDelegate;
class gChannelModel;
class gChannelTableView;
struct TDeviceWorkMode;

// The work parameters of one source: work mode, rate, record length,
// pre-trigger, trigger type and level, file saving and, for instruments that
// count their acquisitions, the count; below them the channel table. Every
// choice goes at once into the shown work mode's setting.
class VastrelWorkSetWidget : public TDeviceWidget
{
    Q_OBJECT
public:
    VastrelWorkSetWidget(TDeviceAbstract *source, QVector<SensorRecord *> *sensors, QWidget *parent = nullptr);
    ~VastrelWorkSetWidget() override;

    void fillWorkModes();
    void fillCombos();
    TDeviceWorkMode *selectedWorkMode() const;

    QComboBox *workModeBox() const { return m_workMode; }
    QComboBox *fileSaveBox() const { return m_fileSave; }
    QComboBox *lengthBox() const { return m_length; }
    QComboBox *negDelayBox() const { return m_negDelay; }
    QComboBox *rateBox() const { return m_rate; }
    QComboBox *triggerTypeBox() const { return m_triggerType; }
    QDoubleSpinBox *triggerLevelBox() const { return m_triggerLevel; }
    QSpinBox *sampleCountBox() const { return m_sampleCount; }
    gChannelTableView *channelTable() const { return m_table; }

public slots:
    void workModeChange(const QString &name);
    void negLengthChange(const QString &label);
    void lengthChange(const QString &label);
    void rateChange(const QString &label);
    void trigTypeChange(const QString &name);
    void triggerValueChange(double value);
    void saveFileChange(int index);
    void sampleCountChange(int count);

private:
    enum Field { SampleCountField, FileSaveField, LengthField, NegDelayField, RateField, TrigTypeField,
                 TrigLevelField, FieldCount };

    void buildChannelTable();
    void createWidgets();
    void layOut();
    void connectFields();
    void disconnectFields();
    void fillFields(TDeviceWorkMode *mode);
    void showFieldsFor(int modeId);
    void setFieldVisible(Field field, bool visible);

    gChannelTableView *m_table = nullptr;
    gChannelModel *m_model = nullptr;
    QVector<gChannelDelegate *> m_delegates;
    QComboBox *m_workMode = nullptr;
    QComboBox *m_fileSave = nullptr;
    QComboBox *m_length = nullptr;
    QComboBox *m_negDelay = nullptr;
    QComboBox *m_rate = nullptr;
    QComboBox *m_triggerType = nullptr;
    QDoubleSpinBox *m_triggerLevel = nullptr;
    QSpinBox *m_sampleCount = nullptr;
    QPushButton *m_saveDim = nullptr;
    QVector<QLabel *> m_labels;           // one per field, in Field order
    QVector<QWidget *> m_editors;         // one per field, in Field order
    QVector<QHBoxLayout *> m_rows;
    QVBoxLayout *m_layout = nullptr;
};

#pragma once

#include <QVector>

#include "dialogs/TDeviceWidget.h"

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

    QComboBox *workModeBox() const { return workMode; }
    QComboBox *fileSaveBox() const { return fileSave; }
    QComboBox *lengthBox() const { return lengthCombo; }
    QComboBox *negDelayBox() const { return negDelay; }
    QComboBox *rateBox() const { return rateCombo; }
    QComboBox *triggerTypeBox() const { return triggerType; }
    QDoubleSpinBox *triggerLevelBox() const { return triggerLevel; }
    QSpinBox *sampleCountBox() const { return sampleCountSpin; }
    gChannelTableView *channelTable() const { return channelTableView; }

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
    enum Field {
        SampleCountField,
        FileSaveField,
        LengthField,
        NegDelayField,
        RateField,
        TrigTypeField,
        TrigLevelField,
        FieldCount
    };

    void buildChannelTable();
    void createWidgets();
    void layOut();
    void connectFields();
    void disconnectFields();
    void fillFields(TDeviceWorkMode *mode);
    void showFieldsFor(int modeId);
    void setFieldVisible(Field field, bool visible);

    gChannelTableView *channelTableView = nullptr;
    gChannelModel *channelTableModel = nullptr;
    QVector<gChannelDelegate *> channelDelegates;
    QComboBox *workMode = nullptr;
    QComboBox *fileSave = nullptr;
    QComboBox *lengthCombo = nullptr;
    QComboBox *negDelay = nullptr;
    QComboBox *rateCombo = nullptr;
    QComboBox *triggerType = nullptr;
    QDoubleSpinBox *triggerLevel = nullptr;
    QSpinBox *sampleCountSpin = nullptr;
    QPushButton *saveDim = nullptr;
    QVector<QLabel *> labels; // one per field, in Field order
    QVector<QWidget *> editors; // one per field, in Field order
    QVector<QHBoxLayout *> rows;
    QVBoxLayout *columnLayout = nullptr;
};

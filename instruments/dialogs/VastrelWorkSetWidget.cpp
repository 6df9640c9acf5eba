/*
 * Builds a source's work-settings page in code: a channel table from gChannelTableView, combos and
 * spin boxes in five rows above it, and a save button. The table and widgets must exist before
 * layOut places them. The work mode combo is filled before its change signal is connected, so
 * filling it does not call workModeChange. The widget type holds the id of the chosen work mode,
 * which selectedWorkMode looks up in the source's list.
 */
#include "dialogs/VastrelWorkSetWidget.h"

#include "TDeviceAbstract.h"
#include "dialogs/gChannelDelegate.h"
#include "dialogs/gChannelModel.h"
#include "dialogs/gChannelTableView.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

VastrelWorkSetWidget::VastrelWorkSetWidget(TDeviceAbstract *source, QVector<SensorRecord *> *sensors, QWidget *parent)
    : TDeviceWidget(source, sensors, parent)
{
    buildChannelTable();
    createWidgets();
    layOut();
    fillWorkModes();
    fillCombos();
    connect(workMode, &QComboBox::currentTextChanged, this, &VastrelWorkSetWidget::workModeChange);
    connect(
        sampleCountSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &VastrelWorkSetWidget::sampleCountChange);
}

VastrelWorkSetWidget::~VastrelWorkSetWidget()
{
    // The widgets go with the dialog; the row delegates are not Qt children.
    delete channelTableView;
    qDeleteAll(channelDelegates);
}

void VastrelWorkSetWidget::buildChannelTable()
{
    channelTableView = new gChannelTableView;
    // attach returns the model and fills channelDelegates, which the destructor frees.
    channelTableModel = channelTableView->attach(source(), sensors(), &channelDelegates);
}

void VastrelWorkSetWidget::createWidgets()
{
    workMode = new QComboBox;
    fileSave = new QComboBox;
    lengthCombo = new QComboBox;
    negDelay = new QComboBox;
    rateCombo = new QComboBox;
    triggerType = new QComboBox;
    for (QComboBox *box : { workMode, fileSave, lengthCombo, negDelay, rateCombo, triggerType }) {
        box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        box->setMinimumWidth(100);
    }
    triggerLevel = new QDoubleSpinBox;
    triggerLevel->setDecimals(1);
    triggerLevel->setSingleStep(0.5);
    triggerLevel->setRange(0.0, 99.5);
    sampleCountSpin = new QSpinBox;
    // The count is limited to 1 to 10, so the spin box clamps any sampleCount from the source
    // outside that range.
    sampleCountSpin->setRange(1, 10);
    sampleCountSpin->setValue(1);
    if (source() && source()->hasAcqCounter())
        sampleCountSpin->setValue(source()->sampleCount());
    saveDim = new QPushButton(tr("Save dim to device"));

    // layOut indexes labels and editors by Field, so both lists must keep this one order.
    const QStringList texts { tr("Sample Count"), tr("File save"), tr("Length"), tr("Neg delay"), tr("Rate"),
        tr("Trigger type"), tr("Trigger(%)") };
    for (const QString &text : texts)
        labels.append(new QLabel(text));
    editors = { sampleCountSpin, fileSave, lengthCombo, negDelay, rateCombo, triggerType, triggerLevel };
}

void VastrelWorkSetWidget::layOut()
{
    auto gap = [] { return new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum); };
    auto stretch = [] { return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum); };
    auto pair = [this](QHBoxLayout *row, Field field) {
        row->addWidget(labels.at(field));
        row->addWidget(editors.at(field));
    };
    // Five rows: mode and file save, length and neg delay, rate and trigger type, trigger level
    // and sample count, then the save button.
    for (int i = 0; i < 5; ++i)
        rows.append(new QHBoxLayout);

    rows[0]->addWidget(new QLabel(tr("Work mode")));
    rows[0]->addWidget(workMode);
    rows[0]->addSpacerItem(gap());
    pair(rows[0], FileSaveField);
    rows[0]->addSpacerItem(stretch());

    pair(rows[1], LengthField);
    rows[1]->addSpacerItem(gap());
    pair(rows[1], NegDelayField);
    rows[1]->addSpacerItem(stretch());

    pair(rows[2], RateField);
    rows[2]->addSpacerItem(gap());
    pair(rows[2], TrigTypeField);
    rows[2]->addSpacerItem(stretch());

    pair(rows[3], TrigLevelField);
    rows[3]->addSpacerItem(gap());
    if (source() && source()->hasAcqCounter()) {
        pair(rows[3], SampleCountField);
        rows[3]->addSpacerItem(stretch());
    } else {
        // Without a counter the field exists but never shows.
        labels.at(SampleCountField)->setParent(this);
        sampleCountSpin->setParent(this);
        setFieldVisible(SampleCountField, false);
    }

    rows[4]->addWidget(saveDim);
    rows[4]->addSpacerItem(stretch());

    columnLayout = new QVBoxLayout(this);
    columnLayout->setContentsMargins(5, 5, 5, 5);
    for (QHBoxLayout *row : qAsConst(rows))
        columnLayout->addLayout(row);
    columnLayout->addWidget(channelTableView);
}

TDeviceWorkMode *VastrelWorkSetWidget::selectedWorkMode() const
{
    if (!source())
        return nullptr;
    // Null entries are skipped, and with no matching id the result is null.
    for (TDeviceWorkMode *mode : qAsConst(*source()->workModes()))
        if (mode && mode->id == widgetType())
            return mode;
    return nullptr;
}

void VastrelWorkSetWidget::fillWorkModes()
{
    workMode->clear();
    if (!source())
        return;
    const TDeviceWorkMode *current = source()->currentWorkMode();
    // The source's current mode, when there is one, becomes the widget type before the combo is
    // filled.
    if (current)
        setWidgetType(current->id);
    for (const TDeviceWorkMode *mode : qAsConst(*source()->workModes()))
        workMode->addItem(mode->name, mode->id);
    // Each item's data is its mode's id; findData gives -1 when no item carries the widget type,
    // and the first mode is shown instead.
    workMode->setCurrentIndex(qMax(0, workMode->findData(widgetType())));
}

#include "VastrelWorkSetWidget.h"

#include "TDeviceAbstract.h"
#include "gChannelDelegate.h"
#include "gChannelModel.h"
#include "gChannelTableView.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

VastrelWorkSetWidget::VastrelWorkSetWidget(TDeviceAbstract *source, QVector<SensorRecord *> *sensors,
                                           QWidget *parent)
    : TDeviceWidget(source, sensors, parent)
{
    buildChannelTable();
    createWidgets();
    layOut();
    fillWorkModes();
    fillCombos();
    connect(m_workMode, &QComboBox::currentTextChanged, this, &VastrelWorkSetWidget::workModeChange);
    connect(m_sampleCount, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &VastrelWorkSetWidget::sampleCountChange);
}

VastrelWorkSetWidget::~VastrelWorkSetWidget()
{
    // The widgets go with the dialog; the row delegates are not Qt children.
    delete m_table;
    qDeleteAll(m_delegates);
}

void VastrelWorkSetWidget::buildChannelTable()
{
    m_table = new gChannelTableView;
    m_model = m_table->attach(source(), sensors(), &m_delegates);
}

void VastrelWorkSetWidget::createWidgets()
{
    m_workMode = new QComboBox;
    m_fileSave = new QComboBox;
    m_length = new QComboBox;
    m_negDelay = new QComboBox;
    m_rate = new QComboBox;
    m_triggerType = new QComboBox;
    for (QComboBox *box : {m_workMode, m_fileSave, m_length, m_negDelay, m_rate, m_triggerType}) {
        box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        box->setMinimumWidth(100);
    }
    m_triggerLevel = new QDoubleSpinBox;
    m_triggerLevel->setDecimals(1);
    m_triggerLevel->setSingleStep(0.5);
    m_triggerLevel->setRange(0.0, 99.5);
    m_sampleCount = new QSpinBox;
    m_sampleCount->setRange(1, 10);
    m_sampleCount->setValue(1);
    if (source() && source()->hasAcqCounter())
        m_sampleCount->setValue(source()->sampleCount());
    m_saveDim = new QPushButton(tr("Save dim to device"));

    const QStringList texts{tr("Sample Count"), tr("File save"), tr("Length"), tr("Neg delay"),
                            tr("Rate"), tr("Trigger type"), tr("Trigger(%)")};
    for (const QString &text : texts)
        m_labels.append(new QLabel(text));
    m_editors = {m_sampleCount, m_fileSave, m_length, m_negDelay, m_rate, m_triggerType, m_triggerLevel};
}

void VastrelWorkSetWidget::layOut()
{
    auto gap = [] { return new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum); };
    auto stretch = [] { return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum); };
    auto pair = [this](QHBoxLayout *row, Field field) {
        row->addWidget(m_labels.at(field));
        row->addWidget(m_editors.at(field));
    };
    for (int i = 0; i < 5; ++i)
        m_rows.append(new QHBoxLayout);

    m_rows[0]->addWidget(new QLabel(tr("Work mode")));
    m_rows[0]->addWidget(m_workMode);
    m_rows[0]->addSpacerItem(gap());
    pair(m_rows[0], FileSaveField);
    m_rows[0]->addSpacerItem(stretch());

    pair(m_rows[1], LengthField);
    m_rows[1]->addSpacerItem(gap());
    pair(m_rows[1], NegDelayField);
    m_rows[1]->addSpacerItem(stretch());

    pair(m_rows[2], RateField);
    m_rows[2]->addSpacerItem(gap());
    pair(m_rows[2], TrigTypeField);
    m_rows[2]->addSpacerItem(stretch());

    pair(m_rows[3], TrigLevelField);
    m_rows[3]->addSpacerItem(gap());
    if (source() && source()->hasAcqCounter()) {
        pair(m_rows[3], SampleCountField);
        m_rows[3]->addSpacerItem(stretch());
    } else {
        // Without a counter the field exists but never shows.
        m_labels.at(SampleCountField)->setParent(this);
        m_sampleCount->setParent(this);
        setFieldVisible(SampleCountField, false);
    }

    m_rows[4]->addWidget(m_saveDim);
    m_rows[4]->addSpacerItem(stretch());

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(5, 5, 5, 5);
    for (QHBoxLayout *row : qAsConst(m_rows))
        m_layout->addLayout(row);
    m_layout->addWidget(m_table);
}

TDeviceWorkMode *VastrelWorkSetWidget::selectedWorkMode() const
{
    if (!source())
        return nullptr;
    for (TDeviceWorkMode *mode : qAsConst(*source()->workModes()))
        if (mode && mode->id == widgetType())
            return mode;
    return nullptr;
}

void VastrelWorkSetWidget::fillWorkModes()
{
    m_workMode->clear();
    if (!source())
        return;
    const TDeviceWorkMode *current = source()->currentWorkMode();
    if (current)
        setWidgetType(current->id);
    for (const TDeviceWorkMode *mode : qAsConst(*source()->workModes()))
        m_workMode->addItem(mode->name, mode->id);
    m_workMode->setCurrentIndex(qMax(0, m_workMode->findData(widgetType())));
}

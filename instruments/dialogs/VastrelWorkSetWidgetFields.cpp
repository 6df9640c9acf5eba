// Filling the work-setting fields from the shown work mode, and the slots
// that write the user's choices back into its setting.
#include "dialogs/VastrelWorkSetWidget.h"

#include "TDeviceAbstract.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>

namespace {

// Fills a box with the labels of a list and makes the chosen record current.
template <typename Record>
void fillLabels(QComboBox *box, const QVector<Record *> &records, const Record *chosen)
{
    // Clears the box and adds one item per record, with empty text for a null record, then selects
    // the first position holding the chosen record. If the chosen record is not in the list, the
    // index stays -1 and no item is selected.
    box->clear();
    int current = -1;
    for (int i = 0; i < records.size(); ++i) {
        box->addItem(records.at(i) ? records.at(i)->label : QString());
        if (records.at(i) == chosen && current < 0)
            current = i;
    }
    box->setCurrentIndex(current);
}

// Returns the first non-null record with this label, so of two records sharing a label the later
// one can never be picked from a box.
template <typename Record>
Record *firstLabelled(const QVector<Record *> &records, const QString &label)
{
    for (Record *record : records)
        if (record && record->label == label)
            return record;
    return nullptr;
}

} // namespace

// The combo slots get the item's text and look the record up by label. The file-save slot gets the
// index instead, because its items are fixed texts.
void VastrelWorkSetWidget::connectFields()
{
    connect(lengthCombo, &QComboBox::currentTextChanged, this, &VastrelWorkSetWidget::lengthChange);
    connect(negDelay, &QComboBox::currentTextChanged, this, &VastrelWorkSetWidget::negLengthChange);
    connect(rateCombo, &QComboBox::currentTextChanged, this, &VastrelWorkSetWidget::rateChange);
    connect(triggerType, &QComboBox::currentTextChanged, this, &VastrelWorkSetWidget::trigTypeChange);
    connect(triggerLevel, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
        &VastrelWorkSetWidget::triggerValueChange);
    connect(fileSave, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &VastrelWorkSetWidget::saveFileChange);
}

// Removes every connection from these six editors to this widget, including any that were not made
// by connectFields.
void VastrelWorkSetWidget::disconnectFields()
{
    for (QObject *field : { static_cast<QObject *>(lengthCombo), static_cast<QObject *>(negDelay),
             static_cast<QObject *>(rateCombo), static_cast<QObject *>(triggerType),
             static_cast<QObject *>(triggerLevel), static_cast<QObject *>(fileSave) })
        disconnect(field, nullptr, this, nullptr);
}

// Without a source nothing is refilled and field visibility is left as it was. A mode without a
// setting keeps the fields' old contents but still reconnects them and updates visibility.
void VastrelWorkSetWidget::fillCombos()
{
    if (!source())
        return;
    TDeviceWorkMode *mode = selectedWorkMode();
    // Refilling must not write into the setting: only the user's choices reach the slots.
    disconnectFields();
    if (mode && mode->setting)
        fillFields(mode);
    connectFields();
    showFieldsFor(widgetType());
}

// Each box is cleared and refilled from the mode's lists, and the setting's current choice is
// selected. For example, a nonzero saveFlag selects "Save" at index 1.
void VastrelWorkSetWidget::fillFields(TDeviceWorkMode *mode)
{
    const TDeviceWorkSetting *setting = mode->setting;
    fileSave->clear();
    fileSave->addItems({ tr("Don't save"), tr("Save") });
    fileSave->setCurrentIndex(setting->saveFlag != 0 ? 1 : 0);
    fillLabels(lengthCombo, mode->lengths, setting->length);
    fillLabels(negDelay, mode->preTriggers, setting->preTrigger);
    fillLabels(rateCombo, mode->rates, setting->rate);

    // With no trigger choices the box stays empty. Only the first list of names and codes is read,
    // as two lists matched by position: codes {3, 7}, names {A, B} and a setting code of 7 give
    // index 1, so B is shown. A setting without a trigger looks up -1, which normally yields index
    // -1 and no selection.
    triggerType->clear();
    if (mode->triggerChoices) {
        const QStringList &names = mode->triggerChoices->names[0];
        const QVector<int> &codes = mode->triggerChoices->codes[0];
        triggerType->addItems(names);
        const int code = setting->trigger ? setting->trigger->codes[0] : -1;
        triggerType->setCurrentIndex(codes.indexOf(code) < names.size() ? codes.indexOf(code) : -1);
    }
    triggerLevel->setValue(setting->trigger ? setting->trigger->level : 0.0);
}

// Assumes labels and editors hold one entry per Field, in Field order. Any other field follows the
// caller's flag.
void VastrelWorkSetWidget::setFieldVisible(Field field, bool visible)
{
    // The count shows only for instruments that count their acquisitions.
    if (field == SampleCountField && !(source() && source()->hasAcqCounter()))
        visible = false;
    labels.at(field)->setVisible(visible);
    editors.at(field)->setVisible(visible);
}

// modeId is one-based, so mode 3 reads row 2 and shows only file save, length and rate. An id
// outside 1 to 5 leaves visibility unchanged.
void VastrelWorkSetWidget::showFieldsFor(int modeId)
{
    // Per work mode: sample count, file save, length, neg delay, rate, trigger type, trigger level.
    static const bool shown[5][FieldCount] = {
        { true, true, true, true, true, true, true }, // 1 Multiple
        { false, true, true, true, true, true, true }, // 2 Onece
        { false, true, true, false, true, false, false }, // 3 Continuous
        { false, true, true, false, false, false, false }, // 4 Zero Cal
        { false, true, true, false, false, false, false }, // 5 AC Cal
    };
    if (modeId < 1 || modeId > 5)
        return;
    for (int field = 0; field < FieldCount; ++field)
        setFieldVisible(Field(field), shown[modeId - 1][field]);
}

// The widget type is set before fillCombos because fillCombos passes widgetType() to
// showFieldsFor. A name that matches no mode changes nothing.
void VastrelWorkSetWidget::workModeChange(const QString &name)
{
    if (!source())
        return;
    for (TDeviceWorkMode *mode : qAsConst(*source()->workModes())) {
        if (mode && mode->name == name) {
            setWidgetType(mode->id);
            source()->setCurrentWorkMode(mode);
            fillCombos();
            return;
        }
    }
}

// A label found nowhere, such as the empty text of a cleared box, leaves the setting's length as
// it was.
void VastrelWorkSetWidget::lengthChange(const QString &label)
{
    TDeviceWorkMode *mode = selectedWorkMode();
    if (!mode || !mode->setting)
        return;
    if (TDeviceLength *length = firstLabelled(mode->lengths, label))
        mode->setting->length = length;
}

// The pre-trigger is looked up in the mode's preTriggers list, not in its lengths list, although
// both hold lengths.
void VastrelWorkSetWidget::negLengthChange(const QString &label)
{
    TDeviceWorkMode *mode = selectedWorkMode();
    if (!mode || !mode->setting)
        return;
    if (TDeviceLength *length = firstLabelled(mode->preTriggers, label))
        mode->setting->preTrigger = length;
}

void VastrelWorkSetWidget::rateChange(const QString &label)
{
    TDeviceWorkMode *mode = selectedWorkMode();
    if (!mode || !mode->setting)
        return;
    if (TDeviceRate *rate = firstLabelled(mode->rates, label))
        mode->setting->rate = rate;
}

// The name's position in the first name list selects the code at the same position. Both the code
// and the name are written, so the setting's name and code stay matched.
void VastrelWorkSetWidget::trigTypeChange(const QString &name)
{
    TDeviceWorkMode *mode = selectedWorkMode();
    if (!mode || !mode->setting || !mode->setting->trigger || !mode->triggerChoices)
        return;
    const int position = mode->triggerChoices->names[0].indexOf(name);
    if (position < 0 || position >= mode->triggerChoices->codes[0].size())
        return;
    mode->setting->trigger->codes[0] = mode->triggerChoices->codes[0].at(position);
    mode->setting->trigger->names[0] = name;
}

// A setting without a trigger ignores the level.
void VastrelWorkSetWidget::triggerValueChange(double value)
{
    TDeviceWorkMode *mode = selectedWorkMode();
    if (mode && mode->setting && mode->setting->trigger)
        mode->setting->trigger->level = value;
}

// Index 0 stores 0 and any other index stores 1.
void VastrelWorkSetWidget::saveFileChange(int index)
{
    TDeviceWorkMode *mode = selectedWorkMode();
    if (mode && mode->setting)
        mode->setting->saveFlag = index != 0 ? 1 : 0;
}

// The count goes to the source itself, not to the shown mode's setting.
void VastrelWorkSetWidget::sampleCountChange(int count)
{
    if (source())
        source()->setSampleCount(count);
}

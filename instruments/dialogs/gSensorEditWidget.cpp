/*
 * Builds the sensor editor page and keeps its fields in step with the chosen sensor. The
 * constructor creates the fields, lays them out, sets the dimension boxes' first state, then wires
 * up selection, save, delete and direction changes. Selecting a table row makes that sensor
 * current, and showSensor() copies it into the fields with signals blocked. checkChanged() ties
 * the Unit2 and Unit3 rows to their check boxes, and dirComboChange() inverts the scale fields in
 * use when the direction flips. The static functions pass straight through to SensorTableFile.
 */
#include "dialogs/gSensorEditWidget.h"

#include "SensorFigures.h"
#include "SensorRecord.h"
#include "dialogs/gSensorEditModel.h"
#include "dialogs/gSensorEditView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

int gSensorEditWidget::loadSensors(const QString &fileName, QVector<SensorRecord *> *sensors)
{
    // The return codes are SensorTableFile's, passed through unchanged.
    return SensorTableFile::load(fileName, sensors);
}

int gSensorEditWidget::defaultSensors(QVector<SensorRecord *> *sensors)
{
    return SensorTableFile::appendDefaults(sensors);
}

int gSensorEditWidget::saveSensors(const QString &fileName, const QVector<SensorRecord *> *sensors)
{
    return SensorTableFile::save(fileName, sensors);
}

gSensorEditWidget::gSensorEditWidget(QVector<SensorRecord *> *sensors, QWidget *parent)
    : QWidget(parent)
    , sensorList(sensors)
{
    setWindowTitle(tr("Sensors config"));
    // Without a list no field, model or view is made, so every widget pointer stays null and
    // nothing is connected.
    if (!sensorList)
        return; // nothing to edit: the page stays empty

    sensorModel = new gSensorEditModel(sensorList);
    sensorView = new gSensorEditView;
    delegate = new QStyledItemDelegate;
    sensorView->setModel(sensorModel);
    sensorView->setItemDelegate(delegate);

    // The fields come first because layOut() places them. checkChanged(0) then disables the Unit2
    // and Unit3 rows and the third box, to match the unchecked boxes.
    createFields();
    layOut();
    checkChanged(0);

    connect(sensorView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &gSensorEditWidget::selectionChanged);
    connect(saveButton, &QPushButton::clicked, this, &gSensorEditWidget::saveDim);
    // The page's dataChanged is re-emitted as the model's, so the view redraws rows that saveDim()
    // changed in place.
    connect(this, &gSensorEditWidget::dataChanged, sensorModel,
        [this](const QModelIndex &first, const QModelIndex &last) { emit sensorModel->dataChanged(first, last); });
    connect(
        directionBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &gSensorEditWidget::dirComboChange);
    connect(deleteButton, &QPushButton::clicked, this, &gSensorEditWidget::deleteButtonAction);
}

gSensorEditWidget::~gSensorEditWidget()
{
    // The view goes with the page's layout; the model and the delegate are ours.
    delete sensorView;
    delete sensorModel;
    delete delegate;
}

void gSensorEditWidget::createFields()
{
    // One text per Field value, in its order: a name, three unit names and three scales of 1.0.
    const QStringList texts { QStringLiteral("sensor"), tr("Unit1"), tr("Unit2"), tr("Unit3"), QStringLiteral("1.0"),
        QStringLiteral("1.0"), QStringLiteral("1.0") };
    auto *validator = new QDoubleValidator(this);
    validator->setNotation(QDoubleValidator::ScientificNotation);
    for (int i = 0; i < texts.size(); ++i) {
        auto *edit = new QLineEdit(texts.at(i));
        edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // Only the three scale fields share the validator, which also accepts forms like 2.5e-3.
        if (i >= Scale1)
            edit->setValidator(validator);
        edit->setObjectName(QStringLiteral("edit%1").arg(i));
        edits.append(edit);
    }
    edits.at(NameField)->setMaxLength(8);

    for (const QString &text : { tr("Unit2"), tr("Unit3") }) {
        auto *box = new QCheckBox(text);
        // Connected before setChecked(false), but the box starts unchecked, so that call emits
        // nothing. checkChanged() also returns early until both boxes exist.
        connect(box, &QCheckBox::stateChanged, this, &gSensorEditWidget::checkChanged);
        box->setChecked(false);
        // Named dim2Check and then dim3Check, since checks.size() is 0 and then 1 here.
        box->setObjectName(QStringLiteral("dim%1Check").arg(checks.size() + 2));
        checks.append(box);
    }
    // One label per Label value, in its order, with the direction label last.
    for (const QString &text : { tr("Name  "), tr("Unit1  "), tr("Unit2  "), tr("Unit3  "), tr("Scale 1"),
             tr("Scale 2"), tr("Scale 3"), tr("Unit Dir") })
        labels.append(new QLabel(text));

    directionBox = new QComboBox;
    // Index 0 is V/Unit and index 1 is Unit/V, matching the table's direction column.
    directionBox->addItems(QObject::tr("V/Unit,Unit/V").split(QLatin1Char(',')).mid(0, 2));
    directionBox->setObjectName(QStringLiteral("directionBox"));
    saveButton = new QPushButton(tr("Save"));
    saveButton->setObjectName(QStringLiteral("saveButton"));
    deleteButton = new QPushButton(tr("Delete"));
    deleteButton->setObjectName(QStringLiteral("deleteButton"));
}

QHBoxLayout *gSensorEditWidget::newRow()
{
    auto *row = new QHBoxLayout;
    // Each row is kept so layOut() can give it a trailing spacer once all rows exist.
    rows.append(row);
    return row;
}

void gSensorEditWidget::layOut()
{
    columnLayout = new QVBoxLayout(this);
    QHBoxLayout *row = newRow();
    row->addWidget(labels.at(NameLabel));
    row->addWidget(edits.at(NameField));
    row = newRow();
    row->addWidget(labels.at(DirLabel));
    row->addWidget(directionBox);
    row = newRow();
    row->addWidget(checks.at(0));
    row->addWidget(checks.at(1));
    // One row per dimension: unit label and field, a fixed gap, then scale label and field. d
    // steps through the enum positions from Unit1 and Scale1.
    for (int d = 0; d < 3; ++d) {
        row = newRow();
        row->addWidget(labels.at(Unit1Label + d));
        row->addWidget(edits.at(Unit1 + d));
        row->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        row->addWidget(labels.at(Scale1Label + d));
        row->addWidget(edits.at(Scale1 + d));
    }
    row = newRow();
    row->addWidget(saveButton);
    row->addWidget(deleteButton);
    for (QHBoxLayout *each : qAsConst(rows)) {
        // The expanding spacer at the end of each row pushes its widgets to the left.
        each->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        columnLayout->addLayout(each);
    }
    // The table goes below all the field rows.
    columnLayout->addWidget(sensorView);
}

void gSensorEditWidget::setDim2Enabled(bool enabled)
{
    labels.at(Unit2Label)->setEnabled(enabled);
    labels.at(Scale2Label)->setEnabled(enabled);
    edits.at(Unit2)->setEnabled(enabled);
    edits.at(Scale2)->setEnabled(enabled);
}

void gSensorEditWidget::setDim3Enabled(bool enabled)
{
    labels.at(Unit3Label)->setEnabled(enabled);
    labels.at(Scale3Label)->setEnabled(enabled);
    edits.at(Unit3)->setEnabled(enabled);
    edits.at(Scale3)->setEnabled(enabled);
}

bool gSensorEditWidget::dim2Used() const
{
    return checks.at(0)->isChecked();
}

bool gSensorEditWidget::dim3Used() const
{
    // The third box counts only while enabled, and checkChanged() enables it only while the second
    // box is checked.
    return checks.at(1)->isEnabled() && checks.at(1)->isChecked();
}

void gSensorEditWidget::checkChanged(int)
{
    QCheckBox *dim2 = checks.value(0);
    QCheckBox *dim3 = checks.value(1);
    if (!dim2 || !dim3)
        return; // the boxes are still being made
    // The Unit3 fields follow the third box only while the second is checked. Unchecking the
    // second disables both dimension rows and clears the third box; if that box was checked, this
    // slot runs once more through stateChanged, takes the same branch and stops.
    if (dim2->isChecked()) {
        setDim2Enabled(true);
        dim3->setEnabled(true);
        setDim3Enabled(dim3->isChecked());
    } else {
        setDim2Enabled(false);
        setDim3Enabled(false);
        dim3->setEnabled(false);
        dim3->setChecked(false);
    }
}

void gSensorEditWidget::selectionChanged(const QItemSelection &selected, const QItemSelection &)
{
    // An emptied selection keeps the current sensor and the fields as they are.
    if (selected.isEmpty())
        return;
    // With single row selection, the top row of the first range is the picked sensor.
    const int row = selected.first().top();
    // Skips a row index the list no longer has.
    if (row < 0 || row >= sensorList->size())
        return;
    selectedSensor = sensorList->at(row);
    showSensor();
}

void gSensorEditWidget::showSensor()
{
    if (!selectedSensor)
        return;
    const SensorRecord &sensor = *selectedSensor;
    edits.at(NameField)->setText(sensor.name);
    // The fields below are filled from the sensor, so the direction is shown without converting them.
    {
        const QSignalBlocker blocker(directionBox);
        directionBox->setCurrentIndex(sensor.direction == 0 ? 0 : 1);
    }
    // A sensor with no figures or more than three shows only its name and direction; the other
    // fields and the boxes keep the previous sensor's values.
    const int dimensions = sensor.sensitivities.size();
    if (dimensions < 1 || dimensions > 3)
        return;
    for (int d = 0; d < dimensions; ++d) {
        edits.at(Unit1 + d)->setText(sensor.units.value(d));
        edits.at(Scale1 + d)->setText(SensorFigures::text(sensor.sensitivities.at(d)));
    }
    QCheckBox *dim2 = checks.at(0);
    QCheckBox *dim3 = checks.at(1);
    // Signals are blocked so checkChanged() does not run mid-update, and the enabled states are
    // set directly below. For two dimensions: second box checked, third box enabled but unchecked,
    // Unit3 row disabled.
    const QSignalBlocker block2(dim2);
    const QSignalBlocker block3(dim3);
    dim2->setChecked(dimensions >= 2);
    dim3->setEnabled(dimensions >= 2);
    dim3->setChecked(dimensions == 3);
    setDim2Enabled(dimensions >= 2);
    setDim3Enabled(dimensions == 3);
}

void gSensorEditWidget::dirComboChange(int)
{
    // The first scale is converted in every case; the second and third are converted only when
    // their boxes are on.
    QVector<int> fields { Scale1 };
    if (checks.at(0)->isEnabled() && checks.at(0)->isChecked())
        fields << Scale2;
    if (dim3Used())
        fields << Scale3;
    for (int field : qAsConst(fields)) {
        QLineEdit *edit = edits.at(field);
        // Empty fields stay empty.
        if (edit->text().isEmpty())
            continue;
        const double value = edit->text().toDouble();
        // Switching from V/Unit to Unit/V turns "4" into 0.25. A zero or non-numeric field becomes
        // 1.0 instead of being divided into.
        edit->setText(SensorFigures::text(value != 0.0 ? 1.0 / value : 1.0));
    }
}

#include "gSensorEditWidget.h"

#include "SensorFigures.h"
#include "SensorRecord.h"
#include "gSensorEditModel.h"
#include "gSensorEditView.h"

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
    : QWidget(parent), m_sensors(sensors)
{
    setWindowTitle(tr("Sensors config"));
    if (!m_sensors)
        return;   // nothing to edit: the page stays empty

    m_model = new gSensorEditModel(m_sensors);
    m_view = new gSensorEditView;
    m_delegate = new QStyledItemDelegate;
    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);

    createFields();
    layOut();
    checkChanged(0);

    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &gSensorEditWidget::selectionChanged);
    connect(m_save, &QPushButton::clicked, this, &gSensorEditWidget::saveDim);
    connect(this, &gSensorEditWidget::dataChanged, m_model,
            [this](const QModelIndex &first, const QModelIndex &last) { emit m_model->dataChanged(first, last); });
    connect(m_direction, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &gSensorEditWidget::dirComboChange);
    connect(m_delete, &QPushButton::clicked, this, &gSensorEditWidget::deleteButtonAction);
}

gSensorEditWidget::~gSensorEditWidget()
{
    // The view goes with the page's layout; the model and the delegate are ours.
    delete m_view;
    delete m_model;
    delete m_delegate;
}

void gSensorEditWidget::createFields()
{
    const QStringList texts{QStringLiteral("sensor"), tr("Unit1"), tr("Unit2"), tr("Unit3"),
                            QStringLiteral("1.0"), QStringLiteral("1.0"), QStringLiteral("1.0")};
    auto *validator = new QDoubleValidator(this);
    validator->setNotation(QDoubleValidator::ScientificNotation);
    for (int i = 0; i < texts.size(); ++i) {
        auto *edit = new QLineEdit(texts.at(i));
        edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        if (i >= Scale1)
            edit->setValidator(validator);
        edit->setObjectName(QStringLiteral("edit%1").arg(i));
        m_edits.append(edit);
    }
    m_edits.at(NameField)->setMaxLength(8);

    for (const QString &text : {tr("Unit2"), tr("Unit3")}) {
        auto *box = new QCheckBox(text);
        connect(box, &QCheckBox::stateChanged, this, &gSensorEditWidget::checkChanged);
        box->setChecked(false);
        box->setObjectName(QStringLiteral("dim%1Check").arg(m_checks.size() + 2));
        m_checks.append(box);
    }
    for (const QString &text : {tr("Name  "), tr("Unit1  "), tr("Unit2  "), tr("Unit3  "), tr("Scale 1"),
                                tr("Scale 2"), tr("Scale 3"), tr("Unit Dir")})
        m_labels.append(new QLabel(text));

    m_direction = new QComboBox;
    m_direction->addItems(QObject::tr("V/Unit,Unit/V").split(QLatin1Char(',')).mid(0, 2));
    m_direction->setObjectName(QStringLiteral("directionBox"));
    m_save = new QPushButton(tr("Save"));
    m_save->setObjectName(QStringLiteral("saveButton"));
    m_delete = new QPushButton(tr("Delete"));
    m_delete->setObjectName(QStringLiteral("deleteButton"));
}

QHBoxLayout *gSensorEditWidget::newRow()
{
    auto *row = new QHBoxLayout;
    m_rows.append(row);
    return row;
}

void gSensorEditWidget::layOut()
{
    m_layout = new QVBoxLayout(this);
    QHBoxLayout *row = newRow();
    row->addWidget(m_labels.at(NameLabel));
    row->addWidget(m_edits.at(NameField));
    row = newRow();
    row->addWidget(m_labels.at(DirLabel));
    row->addWidget(m_direction);
    row = newRow();
    row->addWidget(m_checks.at(0));
    row->addWidget(m_checks.at(1));
    for (int d = 0; d < 3; ++d) {
        row = newRow();
        row->addWidget(m_labels.at(Unit1Label + d));
        row->addWidget(m_edits.at(Unit1 + d));
        row->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        row->addWidget(m_labels.at(Scale1Label + d));
        row->addWidget(m_edits.at(Scale1 + d));
    }
    row = newRow();
    row->addWidget(m_save);
    row->addWidget(m_delete);
    for (QHBoxLayout *each : qAsConst(m_rows)) {
        each->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        m_layout->addLayout(each);
    }
    m_layout->addWidget(m_view);
}

void gSensorEditWidget::setDim2Enabled(bool enabled)
{
    m_labels.at(Unit2Label)->setEnabled(enabled);
    m_labels.at(Scale2Label)->setEnabled(enabled);
    m_edits.at(Unit2)->setEnabled(enabled);
    m_edits.at(Scale2)->setEnabled(enabled);
}

void gSensorEditWidget::setDim3Enabled(bool enabled)
{
    m_labels.at(Unit3Label)->setEnabled(enabled);
    m_labels.at(Scale3Label)->setEnabled(enabled);
    m_edits.at(Unit3)->setEnabled(enabled);
    m_edits.at(Scale3)->setEnabled(enabled);
}

bool gSensorEditWidget::dim2Used() const
{
    return m_checks.at(0)->isChecked();
}

bool gSensorEditWidget::dim3Used() const
{
    return m_checks.at(1)->isEnabled() && m_checks.at(1)->isChecked();
}

void gSensorEditWidget::checkChanged(int)
{
    QCheckBox *dim2 = m_checks.value(0);
    QCheckBox *dim3 = m_checks.value(1);
    if (!dim2 || !dim3)
        return;   // the boxes are still being made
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
    const int row = selected.first().top();
    if (row < 0 || row >= m_sensors->size())
        return;
    m_current = m_sensors->at(row);
    showSensor();
}

void gSensorEditWidget::showSensor()
{
    if (!m_current)
        return;
    const SensorRecord &sensor = *m_current;
    m_edits.at(NameField)->setText(sensor.name);
    // The fields below are filled from the sensor, so the direction is shown without converting them.
    {
        const QSignalBlocker blocker(m_direction);
        m_direction->setCurrentIndex(sensor.direction == 0 ? 0 : 1);
    }
    const int dimensions = sensor.sensitivities.size();
    if (dimensions < 1 || dimensions > 3)
        return;
    for (int d = 0; d < dimensions; ++d) {
        m_edits.at(Unit1 + d)->setText(sensor.units.value(d));
        m_edits.at(Scale1 + d)->setText(SensorFigures::text(sensor.sensitivities.at(d)));
    }
    QCheckBox *dim2 = m_checks.at(0);
    QCheckBox *dim3 = m_checks.at(1);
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
    QVector<int> fields{Scale1};
    if (m_checks.at(0)->isEnabled() && m_checks.at(0)->isChecked())
        fields << Scale2;
    if (dim3Used())
        fields << Scale3;
    for (int field : qAsConst(fields)) {
        QLineEdit *edit = m_edits.at(field);
        if (edit->text().isEmpty())
            continue;
        const double value = edit->text().toDouble();
        edit->setText(SensorFigures::text(value != 0.0 ? 1.0 / value : 1.0));
    }
}

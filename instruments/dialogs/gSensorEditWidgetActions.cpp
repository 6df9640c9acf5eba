// The sensor editor's checks and its "Save" and "Delete" actions.
#include "gSensorEditWidget.h"

#include "SensorFigures.h"
#include "SensorRecord.h"
#include "gSensorEditModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>

namespace {
double fieldValue(const QLineEdit *edit)
{
    return edit->text().toDouble();   // 0 for text that is no number
}

// The figure typed into a scale field is stored as it stands (volts per unit
// or units per volt, by the direction). A field still showing the current
// sensor's figure keeps that figure exactly, so showing a sensor and saving it
// again does not round it to the nine decimals shown.
double storedFromText(const SensorRecord *current, const QString &name, int direction, int dimension,
                      const QString &text)
{
    if (current && current->name == name && (current->direction == 0) == (direction == 0)
        && dimension < current->sensitivities.size()
        && SensorFigures::text(current->sensitivities.at(dimension)) == text)
        return current->sensitivities.at(dimension);
    return text.toDouble();
}
} // namespace

void gSensorEditWidget::notice(const QString &text)
{
    QMessageBox::information(this, tr("Notice"), text, QMessageBox::Ok);
}

int gSensorEditWidget::checkInput()
{
    const QString empty = tr("Input can not be empty!");
    const QString zero = tr("Parameters can not be zero!");
    if (m_edits.at(NameField)->text().isEmpty() || m_edits.at(Unit1)->text().isEmpty()
        || m_edits.at(Scale1)->text().isEmpty()) {
        notice(empty);
        return -1;
    }
    if (fieldValue(m_edits.at(Scale1)) == 0.0) {
        notice(zero);
        return -2;
    }
    if (!m_checks.at(0)->isChecked())
        return 0;
    const bool dim2Empty = m_edits.at(Unit2)->text().isEmpty() || m_edits.at(Scale2)->text().isEmpty();
    if (fieldValue(m_edits.at(Scale2)) == 0.0) {
        notice(zero);
        return -2;
    }
    if (dim3Used()) {
        if (m_edits.at(Unit3)->text().isEmpty() || m_edits.at(Scale3)->text().isEmpty()) {
            notice(empty);
            return -1;
        }
        if (fieldValue(m_edits.at(Scale3)) == 0.0) {
            notice(zero);
            return -2;
        }
    }
    if (dim2Empty) {
        notice(empty);
        return -1;
    }
    return 0;
}

double gSensorEditWidget::storedFigure(int field, int dimension) const
{
    return storedFromText(m_current, m_edits.at(NameField)->text(), m_direction->currentIndex(), dimension,
                            m_edits.at(field)->text());
}

SensorRecord *gSensorEditWidget::recordFromFields() const
{
    auto *record = new SensorRecord;
    record->name = m_edits.at(NameField)->text();
    record->direction = m_direction->currentIndex();
    int dimensions = 1;
    if (dim2Used())
        dimensions = dim3Used() ? 3 : 2;
    for (int d = 0; d < dimensions; ++d) {
        record->sensitivities.append(storedFigure(Scale1 + d, d));
        record->units.append(m_edits.at(Unit1 + d)->text());
    }
    return record;
}

SensorRecord *gSensorEditWidget::findByName(const QString &name) const
{
    for (SensorRecord *sensor : qAsConst(*m_sensors))
        if (sensor->name == name)
            return sensor;
    return nullptr;
}

void gSensorEditWidget::updateInPlace(SensorRecord *sensor, const SensorRecord &edited)
{
    // Channels hold this record by pointer: change it, never replace it.
    sensor->sensitivities = edited.sensitivities;
    sensor->units = edited.units;
    sensor->direction = edited.direction;
    if (sensor->currentIndex >= sensor->sensitivities.size())
        sensor->currentIndex = 0;
}

void gSensorEditWidget::writeFile()
{
    if (saveSensors(sensorFileName(), m_sensors) != 0)
        notice(tr("The sensor table could not be written to %1; the changes hold until the program ends.")
                   .arg(sensorFileName()));
}

void gSensorEditWidget::saveDim()
{
    if (!m_sensors || checkInput() != 0)
        return;
    SensorRecord *edited = recordFromFields();
    SensorRecord *existing = findByName(edited->name);
    if (existing) {
        m_current = existing;
        updateInPlace(existing, *edited);
        delete edited;
        emit dataChanged(m_model->index(0, 0), m_model->index(m_sensors->size() - 1, m_model->columnCount() - 1));
    } else {
        m_sensors->append(edited);
        m_model->insertRows(m_sensors->size() - 1, 1);
    }
    writeFile();
}

void gSensorEditWidget::deleteButtonAction()
{
    if (!m_sensors || m_sensors->size() <= 1)
        return;
    const QString name = m_edits.at(NameField)->text();
    bool deleted = false;
    int i = 0;
    // The last sensor always stays: devices take their sensors from this list.
    while (i < m_sensors->size() && m_sensors->size() > 1) {
        if (m_sensors->at(i)->name != name) {
            ++i;
            continue;
        }
        // The record is only taken out: channels may still point at it.
        m_sensors->remove(i);
        m_model->removeRows(i, 1);
        m_current = i < m_sensors->size() ? m_sensors->at(i) : m_sensors->last();
        showSensor();
        deleted = true;
        // i now holds the next sensor, which may bear the same name.
    }
    if (deleted)
        writeFile();
}

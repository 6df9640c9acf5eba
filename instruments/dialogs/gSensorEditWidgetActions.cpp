// The sensor editor's checks and its "Save" and "Delete" actions.
#include "dialogs/gSensorEditWidget.h"

#include "SensorFigures.h"
#include "SensorRecord.h"
#include "dialogs/gSensorEditModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>

namespace {
double fieldValue(const QLineEdit *edit)
{
    return edit->text().toDouble(); // 0 for text that is no number
}

// The figure typed into a scale field is stored as it stands (volts per unit
// or units per volt, by the direction). A field still showing the current
// sensor's figure keeps that figure exactly, so showing a sensor and saving it
// again does not round it to the nine decimals shown.
double storedFromText(
    const SensorRecord *current, const QString &name, int direction, int dimension, const QString &text)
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
    if (edits.at(NameField)->text().isEmpty() || edits.at(Unit1)->text().isEmpty()
        || edits.at(Scale1)->text().isEmpty()) {
        notice(empty);
        return -1;
    }
    if (fieldValue(edits.at(Scale1)) == 0.0) {
        notice(zero);
        return -2;
    }
    if (!checks.at(0)->isChecked())
        return 0;
    const bool dim2Empty = edits.at(Unit2)->text().isEmpty() || edits.at(Scale2)->text().isEmpty();
    if (fieldValue(edits.at(Scale2)) == 0.0) {
        notice(zero);
        return -2;
    }
    if (dim3Used()) {
        if (edits.at(Unit3)->text().isEmpty() || edits.at(Scale3)->text().isEmpty()) {
            notice(empty);
            return -1;
        }
        if (fieldValue(edits.at(Scale3)) == 0.0) {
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
    return storedFromText(
        selectedSensor, edits.at(NameField)->text(), directionBox->currentIndex(), dimension, edits.at(field)->text());
}

SensorRecord *gSensorEditWidget::recordFromFields() const
{
    auto *record = new SensorRecord;
    record->name = edits.at(NameField)->text();
    record->direction = directionBox->currentIndex();
    int dimensions = 1;
    if (dim2Used())
        dimensions = dim3Used() ? 3 : 2;
    for (int d = 0; d < dimensions; ++d) {
        record->sensitivities.append(storedFigure(Scale1 + d, d));
        record->units.append(edits.at(Unit1 + d)->text());
    }
    return record;
}

SensorRecord *gSensorEditWidget::findByName(const QString &name) const
{
    for (SensorRecord *sensor : qAsConst(*sensorList))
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
    if (saveSensors(sensorFileName(), sensorList) != 0)
        notice(tr("The sensor table could not be written to %1; the changes hold until the program ends.")
                   .arg(sensorFileName()));
}

void gSensorEditWidget::saveDim()
{
    if (!sensorList || checkInput() != 0)
        return;
    SensorRecord *edited = recordFromFields();
    SensorRecord *existing = findByName(edited->name);
    if (existing) {
        selectedSensor = existing;
        updateInPlace(existing, *edited);
        delete edited;
        emit dataChanged(
            sensorModel->index(0, 0), sensorModel->index(sensorList->size() - 1, sensorModel->columnCount() - 1));
    } else {
        sensorList->append(edited);
        sensorModel->insertRows(sensorList->size() - 1, 1);
    }
    writeFile();
}

void gSensorEditWidget::deleteButtonAction()
{
    if (!sensorList || sensorList->size() <= 1)
        return;
    const QString name = edits.at(NameField)->text();
    bool deleted = false;
    int i = 0;
    // The last sensor always stays: devices take their sensors from this list.
    while (i < sensorList->size() && sensorList->size() > 1) {
        if (sensorList->at(i)->name != name) {
            ++i;
            continue;
        }
        // The record is only taken out: channels may still point at it.
        sensorList->remove(i);
        sensorModel->removeRows(i, 1);
        selectedSensor = i < sensorList->size() ? sensorList->at(i) : sensorList->last();
        showSensor();
        deleted = true;
        // i now holds the next sensor, which may bear the same name.
    }
    if (deleted)
        writeFile();
}

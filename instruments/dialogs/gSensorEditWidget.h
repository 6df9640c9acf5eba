#pragma once

#include <QItemSelection>
#include <QString>
#include <QVector>
#include <QWidget>

#include "SensorTableFile.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStyledItemDelegate;
class QVBoxLayout;
class gSensorEditModel;
class gSensorEditView;
struct SensorRecord;

// The sensor editor page ("Sensors config"): fields that edit one sensor above
// the table of all sensors, with "Save" and "Delete". Its static functions
// keep the table in its file "sensor.dim".
class gSensorEditWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr qint64 kKindNumber = SensorTableFile::kKindNumber;

    explicit gSensorEditWidget(QVector<SensorRecord *> *sensors, QWidget *parent = nullptr);
    ~gSensorEditWidget() override;

    // 0 loaded; -1 no list, no file, another kind, or no whole record.
    static int loadSensors(const QString &fileName, QVector<SensorRecord *> *sensors);
    // Appends the one default sensor. 0, or -1 for no list.
    static int defaultSensors(QVector<SensorRecord *> *sensors);
    // 0 written, -1 no list, a failed write, or a file of another kind (left as it is).
    static int saveSensors(const QString &fileName, const QVector<SensorRecord *> *sensors);

    // The file the page writes after "Save" and "Delete".
    static QString sensorFileName() { return QStringLiteral("sensor.dim"); }

    SensorRecord *currentSensor() const { return selectedSensor; }
    gSensorEditView *view() const { return sensorView; }

signals:
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);

public slots:
    void checkChanged(int state);
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void saveDim();
    void dirComboChange(int index);
    void deleteButtonAction();

private:
    // The line edits are named "edit0" to "edit6" in this order.
    enum Field { NameField, Unit1, Unit2, Unit3, Scale1, Scale2, Scale3 };
    enum Label { NameLabel, Unit1Label, Unit2Label, Unit3Label, Scale1Label, Scale2Label, Scale3Label, DirLabel };

    void createFields();
    void layOut();
    QHBoxLayout *newRow();
    void setDim2Enabled(bool enabled);
    void setDim3Enabled(bool enabled);
    bool dim2Used() const;
    bool dim3Used() const;
    void showSensor();
    int checkInput();
    void notice(const QString &text);
    SensorRecord *recordFromFields() const;
    double storedFigure(int field, int dimension) const;
    SensorRecord *findByName(const QString &name) const;
    void updateInPlace(SensorRecord *sensor, const SensorRecord &edited);
    void writeFile();

    gSensorEditModel *sensorModel = nullptr;
    gSensorEditView *sensorView = nullptr;
    QStyledItemDelegate *delegate = nullptr;
    QVector<SensorRecord *> *sensorList = nullptr;
    QVector<QHBoxLayout *> rows;
    QVBoxLayout *columnLayout = nullptr;
    QVector<QLineEdit *> edits;
    QVector<QCheckBox *> checks;
    QVector<QLabel *> labels;
    QComboBox *directionBox = nullptr;
    QPushButton *saveButton = nullptr;
    QPushButton *deleteButton = nullptr;
    SensorRecord *selectedSensor = nullptr;
};

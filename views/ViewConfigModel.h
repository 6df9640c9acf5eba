#pragma once

#include <QAbstractTableModel>
#include <QVector>

class ViewConfig;

// The view-configuration table: row 0 "Set All" sets a colour for every
// channel at once, row k is channel k; columns: display text, curve colour
// in the wave view, curve colour in the spectrum view. It edits the dialog's
// working copies, never the lists of the views.
class ViewConfigModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { NameColumn = 0, WaveColourColumn = 1, SpectrumColourColumn = 2 };

    explicit ViewConfigModel(QObject *parent = nullptr);

    void setConfig(QVector<ViewConfig *> *waveCopy, QVector<ViewConfig *> *spectrumCopy);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    ViewConfig *record(const QVector<ViewConfig *> *list, int index) const;
    QVariant displayValue(int row, int column) const;
    void setAllColours(QVector<ViewConfig *> *list, const QColor &colour);

    QVector<ViewConfig *> *wave = nullptr;
    QVector<ViewConfig *> *spectrum = nullptr;
};

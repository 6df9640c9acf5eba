/*
 * Declares a view that hides column and row 1 of its model after each reset. Its slots can add a
 * cell to the selection.
 */
#pragma once

#include <QItemSelection>
#include <QTableView>

// The calibration table's view.
class gCalDataViewTable : public QTableView
{
    Q_OBJECT
public:
    explicit gCalDataViewTable(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;

public slots:
    void doubleClickedSet(const QModelIndex &index);
    void tableDataChange(const QItemSelection &selected, const QItemSelection &deselected);

private:
    void hideSecondSections();
};

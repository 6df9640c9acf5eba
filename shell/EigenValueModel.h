#pragma once

#include "EigenValueRows.h"
#include "RecordRowsModel.h"

// Read-only table of the characteristic values of the last successful read (set after each read).
class EigenValueModel : public RecordRowsModelOf<EigenValueRows>
{
    Q_OBJECT

public:
    explicit EigenValueModel(QObject *parent = nullptr);

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};

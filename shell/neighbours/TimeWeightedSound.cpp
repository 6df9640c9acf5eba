/*
 * Keeps the given record pointer and fills the dialog with the shared unavailable note, nothing
 * more.
 */
#include "TimeWeightedSound.h"

#include "NeighbourPlaceholder.h"

TimeWeightedSound::TimeWeightedSound(TRecordData *record, QWidget *parent)
    : QDialog(parent)
    , m_record(record)
{
    fillPlaceholderDialog(this, QStringLiteral("TimeWeightedSound"));
}

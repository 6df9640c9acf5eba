#pragma once
// Permitted peak particle velocities of GB 6722-2014 (safety regulations for
// blasting) and the verdict sentence that judges one channel against them.
// Constant data; no file, setting or user action changes them.

#include <QString>

constexpr int StructureTypeCount = 12;
constexpr int FrequencyBandCount = 3;
constexpr int VelocityUnitCount = 3;

// Stored names of the protected structure types, UTF-8, indexed by type 0..11.
// Types 9 to 11 carry the ASCII tilde; the combo boxes show a full-width one.
extern const char *const StructureTypeNames[StructureTypeCount];

// Range texts by velocity unit (0 cm/s, 1 mm/s, 2 inch/s), structure type and
// frequency band, e.g. "10Hz<f<=50Hz,2.0~2.5cm/s".
extern const char *const VibrationRangeTexts[VelocityUnitCount][StructureTypeCount][FrequencyBandCount];

// The two numbers of each range text, per row: band 0 low, band 0 high,
// band 1 low, band 1 high, band 2 low, band 2 high.
extern const double VibrationLimitTables[VelocityUnitCount][StructureTypeCount][2 * FrequencyBandCount];

// Band of a main frequency in Hz: 0 for f <= 10, 1 for 10 < f <= 50, 2 above.
int frequencyBand(double frequency);

// Table index for a velocity-unit index: 1 mm/s, 2 inch/s, anything else cm/s.
int vibrationTableUnit(int velocityUnit);

double vibrationLowLimit(int structureType, int band, int velocityUnit);
double vibrationHighLimit(int structureType, int band, int velocityUnit);
QString vibrationRangeText(int structureType, int band, int velocityUnit);

// The four fragments of a verdict sentence. The assessment dialog uses them
// as they stand; the report passes them through its own translation context.
struct VerdictWords
{
    QString beyond = QStringLiteral("振动速度超出 ");
    QString beyondEnd = QStringLiteral("标准规定范围");
    QString within = QStringLiteral("振动速度在 ");
    QString withinEnd = QStringLiteral(" 标准规定范围内");
};

// Verdict of one channel: peak is its largest absolute velocity in the unit
// velocityUnit, frequency its main frequency in Hz. A peak equal to the high
// limit counts as beyond the range. A structure type outside 0..11 gives an
// empty text.
QString vibrationVerdict(const QString &channelName, double peak, double frequency, int structureType, int velocityUnit,
    const VerdictWords &words = VerdictWords());

/*
 * Builds the heading and the verdict lines of a safety assessment. The judging of each channel is
 * left to vibrationVerdict, with the chosen structure type and velocity unit.
 */
#include "SafetyAssessment.h"

#include "Gb6722Limits.h"

#include <algorithm>

namespace {
constexpr int JudgedPositions = 8;

bool isSoundPosition(int position)
{
    // True for positions 3 and 7: (3 + 1) % 4 and (7 + 1) % 4 are both 0.
    return (position + 1) % 4 == 0;
}
} // namespace

QString safetyAssessmentHeading(int structureType)
{
    if (structureType < 0 || structureType >= StructureTypeCount)
        return QString();
    return QStringLiteral("对于 ") + QString::fromUtf8(StructureTypeNames[structureType])
        + QStringLiteral(" 本次测量：");
}

QStringList safetyAssessmentLines(
    const QVector<AssessedChannel> &channels, int structureType, int frequencyChoice, int velocityUnit)
{
    QStringList lines;
    // Checked here as well as in the heading, so a type out of range gives an empty list rather
    // than a list holding an empty heading.
    if (structureType < 0 || structureType >= StructureTypeCount)
        return lines;
    lines << safetyAssessmentHeading(structureType);
    const int judged = std::min(channels.size(), JudgedPositions);
    for (int position = 0; position < judged; ++position) {
        if (isSoundPosition(position))
            continue;
        const AssessedChannel &channel = channels.at(position);
        const double frequency = frequencyChoice != 0 ? channel.halfWaveFrequency : channel.fftFrequency;
        lines << vibrationVerdict(channel.name, channel.peak, frequency, structureType, velocityUnit);
    }
    return lines;
}

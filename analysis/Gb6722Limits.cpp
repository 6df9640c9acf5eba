/*
 * Holds the GB 6722 limit tables and looks up one cell by structure type, frequency band and
 * velocity unit. frequencyBand turns a main frequency into a band index, and vibrationTableUnit
 * turns a unit index into the tables' first index. validCell guards the three lookups, so a bad
 * type or band gives zero or an empty text instead of reading outside a table. vibrationVerdict
 * chains these steps: band from frequency, then range text, then a comparison of the peak with
 * that cell's high limit.
 */
#include "Gb6722Limits.h"

// The row order fixes the structure type indices 0..11, and the rows of VibrationRangeTexts and
// VibrationLimitTables follow the same order.
const char *const StructureTypeNames[StructureTypeCount] = {
    "土窑洞、土坯房、毛石房屋",
    "一般民用建筑物",
    "工业和商业建筑物",
    "一般古建筑与古迹",
    "运行中的水电站及发电厂中心控制室设备",
    "水工隧道",
    "交通隧道",
    "矿山巷道",
    "永久性岩石高边坡",
    "新浇大体积混凝土（C20）（龄期：初凝~3天）",
    "新浇大体积混凝土（C20）（龄期：3天~7天）",
    "新浇大体积混凝土（C20）（龄期：7天~28天）",
};

// Each text spells out the same two numbers as the matching pair in VibrationLimitTables, so a
// change to one table needs the same change to the other. vibrationRangeText reads these with
// fromLatin1, so they must stay ASCII.
const char *const VibrationRangeTexts[VelocityUnitCount][StructureTypeCount][FrequencyBandCount] = {
    {
        // cm/s
        { "f<=10Hz,0.15~0.45cm/s", "10Hz<f<=50Hz,0.45~0.9cm/s", "f>50Hz,0.9~1.5cm/s" },
        { "f<=10Hz,1.5~2.0cm/s", "10Hz<f<=50Hz,2.0~2.5cm/s", "f>50Hz,2.5~3.0cm/s" },
        { "f<=10Hz,2.5~3.5cm/s", "10Hz<f<=50Hz,3.5~4.5cm/s", "f>50Hz,4.2~5.0cm/s" },
        { "f<=10Hz,0.1~0.2cm/s", "10Hz<f<=50Hz,0.2~0.3cm/s", "f>50Hz,0.3~0.5cm/s" },
        { "f<=10Hz,0.5~0.6cm/s", "10Hz<f<=50Hz,0.6~0.7cm/s", "f>50Hz,0.7~0.9cm/s" },
        { "f<=10Hz,7~8cm/s", "10Hz<f<=50Hz,8~10cm/s", "f>50Hz,10~15cm/s" },
        { "f<=10Hz,10~12cm/s", "10Hz<f<=50Hz,12~15cm/s", "f>50Hz,15~20cm/s" },
        { "f<=10Hz,15~18cm/s", "10Hz<f<=50Hz,18~25cm/s", "f>50Hz,20~30cm/s" },
        { "f<=10Hz,5~9cm/s", "10Hz<f<=50Hz,8~12cm/s", "f>50Hz,10~15cm/s" },
        { "f<=10Hz,1.5~2.0cm/s", "10Hz<f<=50Hz,2.0~2.5cm/s", "f>50Hz,2.5~3.0cm/s" },
        { "f<=10Hz,3.0~4.0cm/s", "10Hz<f<=50Hz,4.0~5.0cm/s", "f>50Hz,5.0~7.0cm/s" },
        { "f<=10Hz,7.0~8.0cm/s", "10Hz<f<=50Hz,8.0~10.0cm/s", "f>50Hz,10.0~12.0cm/s" },
    },
    {
        // mm/s
        { "f<=10Hz,1.5~4.5mm/s", "10Hz<f<=50Hz,4.5~9mm/s", "f>50Hz,9~15mm/s" },
        { "f<=10Hz,15~20mm/s", "10Hz<f<=50Hz,20~25mm/s", "f>50Hz,25~30mm/s" },
        { "f<=10Hz,25~35mm/s", "10Hz<f<=50Hz,35~45mm/s", "f>50Hz,42~50mm/s" },
        { "f<=10Hz,1~2mm/s", "10Hz<f<=50Hz,2~3mm/s", "f>50Hz,3~5mm/s" },
        { "f<=10Hz,5~6mm/s", "10Hz<f<=50Hz,6~7mm/s", "f>50Hz,7~9mm/s" },
        { "f<=10Hz,70~80mm/s", "10Hz<f<=50Hz,80~100mm/s", "f>50Hz,100~150mm/s" },
        { "f<=10Hz,100~120mm/s", "10Hz<f<=50Hz,120~150mm/s", "f>50Hz,150~200mm/s" },
        { "f<=10Hz,150~180mm/s", "10Hz<f<=50Hz,180~250mm/s", "f>50Hz,200~300mm/s" },
        { "f<=10Hz,50~90mm/s", "10Hz<f<=50Hz,80~120mm/s", "f>50Hz,100~150mm/s" },
        { "f<=10Hz,15~20mm/s", "10Hz<f<=50Hz,20~25mm/s", "f>50Hz,25~30mm/s" },
        { "f<=10Hz,30~40mm/s", "10Hz<f<=50Hz,40~50mm/s", "f>50Hz,50~70mm/s" },
        { "f<=10Hz,70~80mm/s", "10Hz<f<=50Hz,80~100mm/s", "f>50Hz,100~120mm/s" },
    },
    {
        // inch/s
        { "f<=10Hz,0.059~0.177inch/s", "10Hz<f<=50Hz,0.177~0.355inch/s", "f>50Hz,0.355~0.591inch/s" },
        { "f<=10Hz,0.591~0.788inch/s", "10Hz<f<=50Hz,0.788~0.985inch/s", "f>50Hz,0.985~1.182inch/s" },
        { "f<=10Hz,0.985~1.379inch/s", "10Hz<f<=50Hz,1.379~1.773inch/s", "f>50Hz,1.655~1.970inch/s" },
        { "f<=10Hz,0.039~0.079inch/s", "10Hz<f<=50Hz,0.079~0.118inch/s", "f>50Hz,0.118~0.197inch/s" },
        { "f<=10Hz,0.197~0.236inch/s", "10Hz<f<=50Hz,0.236~0.275inch/s", "f>50Hz,0.275~0.355inch/s" },
        { "f<=10Hz,2.758~3.152inch/s", "10Hz<f<=50Hz,3.152~3.94inch/s", "f>50Hz,3.94~5.91inch/s" },
        { "f<=10Hz,3.94~4.728inch/s", "10Hz<f<=50Hz,4.728~5.91inch/s", "f>50Hz,5.91~7.88inch/s" },
        { "f<=10Hz,5.91~7.092inch/s", "10Hz<f<=50Hz,7.092~9.85inch/s", "f>50Hz,7.88~11.82inch/s" },
        { "f<=10Hz,1.97~3.546inch/s", "10Hz<f<=50Hz,3.152~4.728inch/s", "f>50Hz,3.94~5.91inch/s" },
        { "f<=10Hz,0.591~0.788inch/s", "10Hz<f<=50Hz,0.788~0.985inch/s", "f>50Hz,0.985~1.182inch/s" },
        { "f<=10Hz,1.182~1.576inch/s", "10Hz<f<=50Hz,1.576~1.97inch/s", "f>50Hz,1.97~2.758inch/s" },
        { "f<=10Hz,2.758~3.152inch/s", "10Hz<f<=50Hz,3.152~3.94inch/s", "f>50Hz,3.94~4.728inch/s" },
    },
};

// The inch/s values are the rounded figures of the published table, not a
// conversion of the cm/s values, so they are kept as written.
const double VibrationLimitTables[VelocityUnitCount][StructureTypeCount][2 * FrequencyBandCount] = {
    {
        // cm/s
        { 0.15, 0.45, 0.45, 0.9, 0.9, 1.5 },
        { 1.5, 2.0, 2.0, 2.5, 2.5, 3.0 },
        { 2.5, 3.5, 3.5, 4.5, 4.2, 5.0 },
        { 0.1, 0.2, 0.2, 0.3, 0.3, 0.5 },
        { 0.5, 0.6, 0.6, 0.7, 0.7, 0.9 },
        { 7, 8, 8, 10, 10, 15 },
        { 10, 12, 12, 15, 15, 20 },
        { 15, 18, 18, 25, 20, 30 },
        { 5, 9, 8, 12, 10, 15 },
        { 1.5, 2.0, 2.0, 2.5, 2.5, 3.0 },
        { 3.0, 4.0, 4.0, 5.0, 5.0, 7.0 },
        { 7.0, 8.0, 8.0, 10.0, 10.0, 12.0 },
    },
    {
        // mm/s
        { 1.5, 4.5, 4.5, 9, 9, 15 },
        { 15, 20, 20, 25, 25, 30 },
        { 25, 35, 35, 45, 42, 50 },
        { 1, 2, 2, 3, 3, 5 },
        { 5, 6, 6, 7, 7, 9 },
        { 70, 80, 80, 100, 100, 150 },
        { 100, 120, 120, 150, 150, 200 },
        { 150, 180, 180, 250, 200, 300 },
        { 50, 90, 80, 120, 100, 150 },
        { 15, 20, 20, 25, 25, 30 },
        { 30, 40, 40, 50, 50, 70 },
        { 70, 80, 80, 100, 100, 120 },
    },
    {
        // inch/s
        { 0.059, 0.177, 0.177, 0.355, 0.355, 0.591 },
        { 0.591, 0.788, 0.788, 0.985, 0.985, 1.182 },
        { 0.985, 1.379, 1.379, 1.773, 1.655, 1.970 },
        { 0.039, 0.079, 0.079, 0.118, 0.118, 0.197 },
        { 0.197, 0.236, 0.236, 0.275, 0.275, 0.355 },
        { 2.758, 3.152, 3.152, 3.94, 3.94, 5.91 },
        { 3.94, 4.728, 4.728, 5.91, 5.91, 7.88 },
        { 5.91, 7.092, 7.092, 9.85, 7.88, 11.82 },
        { 1.97, 3.546, 3.152, 4.728, 3.94, 5.91 },
        { 0.591, 0.788, 0.788, 0.985, 0.985, 1.182 },
        { 1.182, 1.576, 1.576, 1.97, 1.97, 2.758 },
        { 2.758, 3.152, 3.152, 3.94, 3.94, 4.728 },
    },
};

int frequencyBand(double frequency)
{
    if (frequency <= 10.0)
        return 0;
    if (frequency <= 50.0)
        return 1;
    return 2;
}

int vibrationTableUnit(int velocityUnit)
{
    // 0 gives cm/s, 1 mm/s and 2 inch/s. Any other value, such as -1 or 3, falls back to 0, so the
    // result is always a valid first index of the tables.
    return (velocityUnit == 1 || velocityUnit == 2) ? velocityUnit : 0;
}

// Checks that a type and band lie inside the table dimensions before any lookup indexes with them.
static bool validCell(int structureType, int band)
{
    return structureType >= 0 && structureType < StructureTypeCount && band >= 0 && band < FrequencyBandCount;
}

double vibrationLowLimit(int structureType, int band, int velocityUnit)
{
    if (!validCell(structureType, band))
        return 0.0;
    // A row holds a low/high pair per band, so the low limit of band b sits at 2b. For example,
    // type 1, band 1 in mm/s reads index 2, which is 20.
    return VibrationLimitTables[vibrationTableUnit(velocityUnit)][structureType][2 * band];
}

double vibrationHighLimit(int structureType, int band, int velocityUnit)
{
    if (!validCell(structureType, band))
        return 0.0;
    // The high limit of band b sits at 2b + 1. For the same cell (type 1, band 1, mm/s) that is
    // index 3, which is 25.
    return VibrationLimitTables[vibrationTableUnit(velocityUnit)][structureType][2 * band + 1];
}

QString vibrationRangeText(int structureType, int band, int velocityUnit)
{
    if (!validCell(structureType, band))
        return QString();
    // An invalid type or band gives an empty string, which vibrationVerdict would join into the
    // sentence as nothing.
    return QString::fromLatin1(VibrationRangeTexts[vibrationTableUnit(velocityUnit)][structureType][band]);
}

QString vibrationVerdict(const QString &channelName, double peak, double frequency, int structureType, int velocityUnit,
    const VerdictWords &words)
{
    // Only the type needs checking here, because frequencyBand always returns 0..2. The lookups
    // below therefore never take their invalid branch.
    if (structureType < 0 || structureType >= StructureTypeCount)
        return QString();
    const int band = frequencyBand(frequency);
    const QString range = vibrationRangeText(structureType, band, velocityUnit);
    // The test is >=, so a peak exactly at the limit is beyond the range. For example, type 1 at
    // 30 Hz in cm/s falls in band 1 with a high limit of 2.5, and a peak of 2.5 is reported as
    // beyond. The fragments are joined with no separator, so all spacing comes from VerdictWords.
    if (peak >= vibrationHighLimit(structureType, band, velocityUnit))
        return channelName + words.beyond + range + words.beyondEnd;
    return channelName + words.within + range + words.withinEnd;
}

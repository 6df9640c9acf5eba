#pragma once

#include "TDeviceRecords.h"

#include <QCoreApplication>
#include <QString>
#include <QVector>

#include <functional>

class TDeviceAbstract;

// The five work modes of the USB-drive instruments and their selection
// defaults, assembled the same way for every kind from its own option tables.
class VastrelWorkModes
{
    Q_DECLARE_TR_FUNCTIONS(VastrelWorkModes)
public:
    struct RateRow
    {
        const char *label;
        double rate;
        int code;
    };
    struct LengthRow
    {
        const char *label;
        double microseconds;
    };
    // A stretch of option rows: a whole table of a kind.
    template <typename Row>
    struct Rows
    {
        const Row *first;
        int count;
    };
    template <typename Row, int N>
    static constexpr Rows<Row> rows(const Row (&table)[N])
    {
        return { table, N };
    }
    // A kind's option tables by group of modes: the recording modes (Onece,
    // Multiple), the display modes (Continuous, AC Cal) and Zero Cal. The
    // modes other than the recording ones offer the single pre-trigger row.
    struct OptionTables
    {
        Rows<RateRow> recordingRates;
        Rows<RateRow> displayRates;
        Rows<RateRow> zeroCalRates;
        Rows<LengthRow> recordingLengths;
        Rows<LengthRow> displayLengths;
        Rows<LengthRow> zeroCalLengths;
        Rows<LengthRow> recordingPreTriggers;
        Rows<LengthRow> otherPreTriggers;
    };
    // A kind's option lists of one work-mode id (empty outside 1 to 5).
    struct Tables
    {
        std::function<QVector<TDeviceRate *>(int)> rates;
        std::function<QVector<TDeviceLength *>(int)> lengths;
        std::function<QVector<TDeviceLength *>(int)> preTriggers;
    };
    struct TriggerNames
    {
        QString internalAndExternal; // code 2
        QString external; // code 0
    };
    enum CustomLengths { DefaultCustomLengths, CustomLengthsFromTables };

    static QVector<TDeviceRate *> rateList(const RateRow *rows, int count);
    static QVector<TDeviceLength *> lengthList(const LengthRow *rows, int count);
    // The lists of one work-mode id from a kind's tables (empty outside 1 to 5).
    static QVector<TDeviceRate *> rateList(const OptionTables &tables, int modeId);
    static QVector<TDeviceLength *> lengthList(const OptionTables &tables, int modeId);
    static QVector<TDeviceLength *> preTriggerList(const OptionTables &tables, int modeId);

    // Fills the source's work-mode list, which the driver has emptied, with Onece, Multiple, Continuous,
    // Zero Cal and AC Cal (Onece and Multiple share one selection) and makes
    // Onece current. With CustomLengthsFromTables each mode's custom lengths
    // copy its last record length and first pre-trigger, and Onece, Multiple
    // and Continuous offer custom lengths.
    static void assemble(
        TDeviceAbstract *source, const Tables &tables, const TriggerNames &names, CustomLengths custom);
    // The first rate, length and pre-trigger of every mode, save flags, and
    // triggers of the first choices at 1 % (Onece and Multiple share one).
    static void applySelectionDefaults(TDeviceAbstract *source);
    // The first choice of each trigger pair that has choices, at a level of 1 %.
    static void fillTrigger(TDeviceTrigger *trigger, const TDeviceTriggerChoices *choices);

private:
    static TDeviceWorkMode *makeMode(int id, const QString &name, const Tables &tables, const TriggerNames &names);
    static void copyCustomLengths(TDeviceWorkMode *mode);
};

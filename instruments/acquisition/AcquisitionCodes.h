#pragma once

// The acquisition thread's run modes and the statuses it reports, declared
// once for the thread and for whoever drives it. The numbers are the ones the
// work modes and the thread's statusChange signal carry, so they stay fixed.
namespace Acquisition {

enum class RunMode : int {
    Nothing = 0,
    Multiple = 1,
    Once = 2,
    Continuous = 3,
    ZeroCal = 4,
    AcCal = 5,
    // Loads file sources from their files.
    Load = 6,
    // Converts the sources' samples again (new units).
    Convert = 7,
};

enum class Status : int {
    Started = 1,
    Reading = 2,
    WaitingForTrigger = 3,
    Acquiring = 4,
    SomeFailed = 6,
    AllFailed = 7,
    Done = 8,
    // No report carries 5 or 9: a stopped run says nothing of its own, and
    // whoever stops it knows that it did.
};

constexpr int code(RunMode mode)
{
    return int(mode);
}
constexpr int code(Status status)
{
    return int(status);
}

// Modes whose pass ends with saved recordings.
constexpr bool savesRecordings(RunMode mode)
{
    return mode == RunMode::Multiple || mode == RunMode::Once || mode == RunMode::ZeroCal;
}

// Modes whose pass ends with converted samples shown straight away.
constexpr bool showsWithoutSaving(RunMode mode)
{
    return mode == RunMode::Continuous || mode == RunMode::AcCal;
}

constexpr bool isFailure(Status status)
{
    return status == Status::SomeFailed || status == Status::AllFailed;
}

} // namespace Acquisition

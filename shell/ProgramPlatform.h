#pragma once

// Brantel's platform as the program runs it: the system's own sides, with
// the instruments' dialogs and device search, which the recording area
// cannot name, added. Called once at start-up, before the main window.
class ProgramPlatform
{
public:
    static void install();
};

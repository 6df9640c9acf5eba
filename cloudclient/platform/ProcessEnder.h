#pragma once

// Ends the client's process with its exit code, the one answer Brantel waits
// for. The program ends at once; tests record the code instead.
class ProcessEnder
{
public:
    virtual ~ProcessEnder() = default;
    virtual void endProcess(int exitCode) = 0;
};

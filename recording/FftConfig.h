#pragma once

// Spectrum mode shared by the spectrum providers: 1 amplitude |X|/N,
// any other value the same in dB.
class FftConfig
{
public:
    virtual ~FftConfig() = default;
    int mode = 0;
};

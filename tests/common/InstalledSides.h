#pragma once

#include "platform/BrantelPlatform.h"

#include <functional>

// Puts simulated platform sides in place over those installed now, and the
// earlier ones back when it goes: tests change only the seams they simulate.
class InstalledSides
{
public:
    explicit InstalledSides(const std::function<void(BrantelPlatform::Sides &)> &change)
        : saved(BrantelPlatform::installed())
    {
        BrantelPlatform::Sides sides = saved;
        change(sides);
        BrantelPlatform::install(sides);
    }
    ~InstalledSides() { BrantelPlatform::install(saved); }
    InstalledSides(const InstalledSides &) = delete;
    InstalledSides &operator=(const InstalledSides &) = delete;

private:
    BrantelPlatform::Sides saved;
};

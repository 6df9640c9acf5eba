#include "SourceDialogFactory.h"

#include <atomic>

namespace {
// Installed once on the GUI thread; sources built on other threads only read it.
std::atomic<const SourceDialogFactory *> installedFactory { nullptr };
} // namespace

void SourceDialogFactory::install(const SourceDialogFactory *factory)
{
    installedFactory.store(factory);
}

const SourceDialogFactory *SourceDialogFactory::installed()
{
    return installedFactory.load();
}

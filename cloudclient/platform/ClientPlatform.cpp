/*
 * Hands out the platform services from one function-local static, which is built on first use.
 * That static holds the real services and a pointer to each service in use. The accessors follow
 * those pointers, and install repoints them, falling back to the real service for each null
 * argument.
 */
#include "ClientPlatform.h"

#include "SystemPlatform.h"

namespace {
struct Services
{
    SystemProcessEnder systemEnder;
    DialogFolderChooser systemChooser;
    MessageBoxWarning systemNotice;
    KeyringPasswordStore systemStore;

    ProcessEnder *ender = &systemEnder;
    FolderChooser *chooser = &systemChooser;
    WarningNotice *notice = &systemNotice;
    PasswordStore *store = &systemStore;
};

Services &services()
{
    static Services s;
    return s;
}
} // namespace

ProcessEnder &ClientPlatform::processEnder()
{
    return *services().ender;
}
FolderChooser &ClientPlatform::folderChooser()
{
    return *services().chooser;
}
WarningNotice &ClientPlatform::warningNotice()
{
    return *services().notice;
}
PasswordStore &ClientPlatform::passwordStore()
{
    return *services().store;
}

void ClientPlatform::install(ProcessEnder *ender, FolderChooser *chooser, WarningNotice *notice, PasswordStore *store)
{
    Services &s = services();
    // Installed objects are not owned, so each must outlive every later use through the accessors.
    s.ender = ender ? ender : &s.systemEnder;
    s.chooser = chooser ? chooser : &s.systemChooser;
    s.notice = notice ? notice : &s.systemNotice;
    s.store = store ? store : &s.systemStore;
}

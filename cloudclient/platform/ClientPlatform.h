#pragma once

class FolderChooser;
class PasswordStore;
class ProcessEnder;
class WarningNotice;

// The platform services the client's windows use. The programs use the real
// ones; tests install simulated ones before building a window.
class ClientPlatform
{
public:
    static ProcessEnder &processEnder();
    static FolderChooser &folderChooser();
    static WarningNotice &warningNotice();
    static PasswordStore &passwordStore();

    // Any null argument keeps the real service. Not owned.
    static void install(ProcessEnder *ender, FolderChooser *chooser, WarningNotice *notice, PasswordStore *store);
};

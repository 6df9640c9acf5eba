#pragma once

class CloudClientLauncher;
class DeviceFinder;
class DocumentConverter;
class DocumentsFolder;
class FileChooser;
class SourceDialogFactory;
class SoundOutput;

// What Brantel asks of the platform, one seam each. Every user takes its
// seam from here when it needs it. The programs run on the system's own
// sides, to which the shell adds the instruments' two at start-up; tests
// install simulated sides before they build what uses them.
class BrantelPlatform
{
public:
    // The sides in place; install() takes them whole. A null side is the
    // system's own: Qt's file dialogs and media player, the Documents
    // folder, LibreOffice, the installed cloud client, and for the two
    // instruments' seams no dialogs and no instruments found. Not owned.
    struct Sides
    {
        SoundOutput *soundOutput = nullptr;
        DocumentsFolder *documentsFolder = nullptr;
        FileChooser *fileChooser = nullptr;
        DocumentConverter *documentConverter = nullptr;
        const CloudClientLauncher *cloudClientLauncher = nullptr;
        DeviceFinder *deviceFinder = nullptr;
        const SourceDialogFactory *sourceDialogFactory = nullptr;
    };

    static SoundOutput &soundOutput();
    static DocumentsFolder &documentsFolder();
    static FileChooser &fileChooser();
    static DocumentConverter &documentConverter();
    static const CloudClientLauncher &cloudClientLauncher();
    static DeviceFinder &deviceFinder();
    // Null when no factory is installed: sources then have no dialogs.
    static const SourceDialogFactory *sourceDialogFactory();

    // The sides in place now, with the system's own filled in, so that a
    // test can change one and put the whole set back afterwards.
    static Sides installed();
    static void install(const Sides &sides);
};

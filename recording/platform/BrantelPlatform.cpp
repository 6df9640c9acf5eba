/*
 * Keeps one process-wide set of platform sides. Each accessor loads an atomic pointer that
 * install() sets, and a null given side falls back to a system object built in the same static.
 * The system objects live until the program ends, so pointers to them never dangle. A given side
 * is not owned, so it has to stay alive while it is installed. Only the dialog factory is left
 * null when none is given.
 */
#include "platform/BrantelPlatform.h"

#include "platform/CloudClientLauncher.h"
#include "platform/DeviceFinder.h"
#include "platform/LibreOfficeConverter.h"
#include "platform/SystemPlatform.h"

#include <atomic>

namespace {
// Without the instruments nothing is on the bus.
class NoDevices : public DeviceFinder
{
public:
    // Leaves found untouched, so a search with no finder installed reports nothing.
    void find(QVector<TDeviceAbstract *> &, QVector<SensorRecord *> *) override { }
};

struct SystemSides
{
    MediaSoundOutput soundOutput;
    SystemDocumentsFolder documentsFolder;
    DialogFileChooser fileChooser;
    LibreOfficeConverter documentConverter;
    CloudClientLauncher cloudClientLauncher;
    NoDevices deviceFinder;
};

// Installed on the GUI thread; sources built on other threads read the
// dialog factory, so every side is read and written whole.
struct InstalledSides
{
    // Declared before the atomics because members are initialised in declaration order, and each
    // atomic starts at an address inside this member.
    SystemSides system;
    std::atomic<SoundOutput *> soundOutput { &system.soundOutput };
    std::atomic<DocumentsFolder *> documentsFolder { &system.documentsFolder };
    std::atomic<FileChooser *> fileChooser { &system.fileChooser };
    std::atomic<DocumentConverter *> documentConverter { &system.documentConverter };
    std::atomic<const CloudClientLauncher *> cloudClientLauncher { &system.cloudClientLauncher };
    std::atomic<DeviceFinder *> deviceFinder { &system.deviceFinder };
    std::atomic<const SourceDialogFactory *> sourceDialogFactory { nullptr };
};

// A function-local static, so the first call from any thread builds it once and no side is read
// before the system objects exist.
InstalledSides &sides()
{
    static InstalledSides s;
    return s;
}
} // namespace

SoundOutput &BrantelPlatform::soundOutput()
{
    return *sides().soundOutput.load();
}

DocumentsFolder &BrantelPlatform::documentsFolder()
{
    return *sides().documentsFolder.load();
}

FileChooser &BrantelPlatform::fileChooser()
{
    return *sides().fileChooser.load();
}

DocumentConverter &BrantelPlatform::documentConverter()
{
    return *sides().documentConverter.load();
}

const CloudClientLauncher &BrantelPlatform::cloudClientLauncher()
{
    return *sides().cloudClientLauncher.load();
}

DeviceFinder &BrantelPlatform::deviceFinder()
{
    return *sides().deviceFinder.load();
}

// Returns the pointer rather than a reference, because a null factory is allowed here.
const SourceDialogFactory *BrantelPlatform::sourceDialogFactory()
{
    return sides().sourceDialogFactory.load();
}

BrantelPlatform::Sides BrantelPlatform::installed()
{
    InstalledSides &s = sides();
    return { s.soundOutput.load(), s.documentsFolder.load(), s.fileChooser.load(), s.documentConverter.load(),
        s.cloudClientLauncher.load(), s.deviceFinder.load(), s.sourceDialogFactory.load() };
}

// Each side is a separate atomic store, so a reader on another thread may meet a mix of old and
// new sides. Handing back the result of installed() restores the earlier set exactly.
void BrantelPlatform::install(const Sides &given)
{
    InstalledSides &s = sides();
    SystemSides &system = s.system;
    s.soundOutput = given.soundOutput ? given.soundOutput : &system.soundOutput;
    s.documentsFolder = given.documentsFolder ? given.documentsFolder : &system.documentsFolder;
    s.fileChooser = given.fileChooser ? given.fileChooser : &system.fileChooser;
    s.documentConverter = given.documentConverter ? given.documentConverter : &system.documentConverter;
    s.cloudClientLauncher = given.cloudClientLauncher ? given.cloudClientLauncher : &system.cloudClientLauncher;
    s.deviceFinder = given.deviceFinder ? given.deviceFinder : &system.deviceFinder;
    s.sourceDialogFactory = given.sourceDialogFactory;
}

/*
 * Installs the platform with a dialog factory and device finder held as function statics, so the
 * pointers it is handed stay valid for the rest of the program.
 */
#include "ProgramPlatform.h"

#include "InstrumentDeviceFinder.h"
#include "InstrumentDialogFactory.h"
#include "platform/BrantelPlatform.h"

void ProgramPlatform::install()
{
    static const InstrumentDialogFactory dialogs;
    static InstrumentDeviceFinder finder;
    BrantelPlatform::Sides sides;
    sides.sourceDialogFactory = &dialogs;
    sides.deviceFinder = &finder;
    BrantelPlatform::install(sides);
}

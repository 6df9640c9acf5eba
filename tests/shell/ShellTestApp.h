#pragma once

#include <QApplication>

#include "FontSetup.h"
#include "ProgramPlatform.h"

// The shell's tests run on an application set up as Brantel's own start-up
// sets it up: the program's resources loaded, its font substitutions made and
// its platform sides installed.
class ShellTestApp : public QApplication
{
public:
    ShellTestApp(int &argc, char **argv)
        : QApplication(argc, argv)
    {
        Q_INIT_RESOURCE(brantel);
        installFontSubstitutions();
        ProgramPlatform::install();
    }
};

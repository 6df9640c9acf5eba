/*
 * A function-local static registry, ready for static registrations in any file.
 */
#include "ShellTests.h"

QVector<ShellTestFactory> &shellTestFactories()
{
    static QVector<ShellTestFactory> factories;
    return factories;
}

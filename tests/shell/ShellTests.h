#ifndef SHELLTESTS_H
#define SHELLTESTS_H

#include <QObject>
#include <QVector>
#include <functional>

using ShellTestFactory = std::function<QObject *()>;

// Every test file registers its test class here through a static object.
QVector<ShellTestFactory> &shellTestFactories();

struct ShellTestRegistration
{
    explicit ShellTestRegistration(ShellTestFactory factory)
    {
        shellTestFactories().append(std::move(factory));
    }
};

#define SHELL_TEST(TestClass) \
    static ShellTestRegistration registration##TestClass([] { return new TestClass; });

#endif

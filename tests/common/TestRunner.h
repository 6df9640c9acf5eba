#pragma once
// The one way every test program of the project runs its QtTest classes: a
// program per area, whose main names its classes in turn, e.g.
//
//     int main(int argc, char** argv)
//     {
//         return runTestClasses<QApplication, TestReader, TestWriter>(argc, argv);
//     }
//
// Each class is constructed just before it runs and destroyed after, so no
// state leaks from one class into the next. The result is the number of
// classes that failed, so ctest sees any failure.
//
// BRANTEL_TEST_CLASSES, a comma-separated list of class names, runs only
// those classes (with the function names given on the command line), so one
// class can be run on its own, many times, under load.
//
// Every program points HOME and the XDG folders at a fresh temporary folder
// before the first class runs, so no test reads or writes the user's files
// and the outcome does not depend on what the environment holds.

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace testrunner {

inline void isolateHome(const QString &root)
{
    const QByteArray base = QFile::encodeName(root);
    QDir(root).mkpath(QStringLiteral("config"));
    QDir(root).mkpath(QStringLiteral("data"));
    QDir(root).mkpath(QStringLiteral("cache"));
    QDir(root).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(root + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", base);
    qputenv("XDG_CONFIG_HOME", base + "/config");
    qputenv("XDG_DATA_HOME", base + "/data");
    qputenv("XDG_CACHE_HOME", base + "/cache");
    qputenv("XDG_RUNTIME_DIR", base + "/runtime");
}

inline bool chosen(const char *className)
{
    const QByteArray list = qgetenv("BRANTEL_TEST_CLASSES");
    return list.isEmpty() || list.split(',').contains(QByteArray(className));
}

template <typename Test>
int runOne(int argc, char **argv)
{
    if (!chosen(Test::staticMetaObject.className()))
        return 0;
    std::unique_ptr<Test> test(new Test);
    return QTest::qExec(test.get(), argc, argv) == 0 ? 0 : 1;
}

} // namespace testrunner

// App is QCoreApplication, QGuiApplication or QApplication.
template <typename App, typename... Tests>
int runTestClasses(int argc, char **argv)
{
    QTemporaryDir home;
    if (home.isValid())
        testrunner::isolateHome(home.path());
    App app(argc, argv);
    int failed = 0;
    // A fold over the classes in the order they are named.
    ((failed += testrunner::runOne<Tests>(argc, argv)), ...);
    return failed;
}

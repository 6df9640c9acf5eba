#pragma once
// Named pipes for the tests of readers that must never wait in open(): one
// is made, and a reader that does wait there is let go by a writer that
// comes and goes (the reader then reads the pipe's end), so that the test
// fails instead of hanging.

#include <QFile>
#include <QString>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace NamedPipe {

inline bool make(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

inline void letReaderGo(const QString &pipe)
{
    const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0)
        ::close(fd);
}

// Runs `read` on a thread of its own and gives its result in `result`;
// false when it was still waiting after `timeoutMs` and had to be let go.
template <typename Read, typename Result>
bool finishesUnaided(const QString &pipe, Read read, Result *result, int timeoutMs = 20000)
{
    std::future<Result> done = std::async(std::launch::async, read);
    const bool unaided = done.wait_for(std::chrono::milliseconds(timeoutMs)) == std::future_status::ready;
    // Each open that waits is let go in turn, however many the read makes.
    while (!unaided && done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready)
        letReaderGo(pipe);
    *result = done.get();
    return unaided;
}

} // namespace NamedPipe

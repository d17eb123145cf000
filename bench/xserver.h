#pragma once

#include <QString>

#include <sys/types.h>

// An Xvfb of the benchmark's own, on the first free display, for as long as
// this object lives.
class XServer
{
public:
    /// Starts Xvfb and waits until it takes clients; throws BenchFailure.
    XServer();
    ~XServer();
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    /// Such as ":3".
    const QString &display() const { return name; }

private:
    void stop();

    pid_t process = -1;
    QString name;
};

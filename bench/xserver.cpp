#include "xserver.h"

#include "benchfailure.h"

#include <cerrno>
#include <csignal>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int StartMilliseconds = 15'000;

// Xvfb writes the display number to the pipe once it accepts clients.
QString readDisplayNumber(int fd)
{
    std::string number;
    pollfd ready {fd, POLLIN, 0};
    char c = 0;
    while (::poll(&ready, 1, StartMilliseconds) > 0 && ::read(fd, &c, 1) == 1 && c != '\n')
        number += c;
    return QString::fromStdString(number);
}

} // namespace

XServer::XServer()
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        throw BenchFailure {QStringLiteral("no pipe for Xvfb")};
    process = ::fork();
    if (process == 0) {
        ::close(pipeEnds[0]);
        const int quiet = ::open("/dev/null", O_RDWR);
        ::dup2(quiet, STDIN_FILENO);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        const std::string fd = std::to_string(pipeEnds[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                 static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    if (process < 0) {
        ::close(pipeEnds[0]);
        throw BenchFailure {QStringLiteral("Xvfb could not be started")};
    }
    const QString number = readDisplayNumber(pipeEnds[0]);
    ::close(pipeEnds[0]);
    bool isNumber = false;
    number.toInt(&isNumber);
    if (!isNumber) {
        stop();
        throw BenchFailure {QStringLiteral("Xvfb did not start (scripts/install-deps installs it)")};
    }
    name = QLatin1Char(':') + number;
}

XServer::~XServer()
{
    stop();
}

void XServer::stop()
{
    if (process <= 0)
        return;
    ::kill(process, SIGTERM);
    while (::waitpid(process, nullptr, 0) < 0 && errno == EINTR) { }
    process = -1;
}

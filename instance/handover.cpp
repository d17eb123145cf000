#include "instance/handover.h"

#include "instance/request.h"
#include "instance/socketpath.h"

#include <QDeadlineTimer>
#include <QLocalSocket>

namespace {

// A running program answers within its event loop's next turns; one that is
// still starting answers once its window is up, which a loaded machine may
// take seconds to reach.
constexpr int ConnectMs = 2000;
constexpr int AnswerMs = 15000;

} // namespace

Result<bool> HandOver(const QString &word, const QString &socketPath)
{
    const Result<QByteArray> request = LookUpRequest(word);
    if (!request)
        return std::unexpected(request.error());
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(ConnectMs)) {
        // No socket, or one a program that ended left behind.
        if (socket.error() == QLocalSocket::ServerNotFoundError
            || socket.error() == QLocalSocket::ConnectionRefusedError)
            return false;
        return Fail(Failure::Kind::NoAnswer, socketPath, socket.errorString());
    }
    socket.write(*request);
    const QDeadlineTimer deadline(AnswerMs);
    QByteArray answer;
    while (!answer.endsWith('\n') && answer.size() < 16) {
        if (!socket.bytesAvailable() && !socket.waitForReadyRead(int(deadline.remainingTime())))
            return Fail(Failure::Kind::NoAnswer, socketPath,
                        QStringLiteral("the running program did not answer: %1").arg(socket.errorString()));
        answer += socket.read(16 - answer.size());
    }
    if (answer != RequestAnswer)
        return Fail(Failure::Kind::NoAnswer, socketPath,
                    QStringLiteral("the running program did not take the request"));
    return true;
}

Result<bool> HandOver(const QString &word)
{
    const Result<QString> path = InstanceSocketPath();
    if (!path)
        return std::unexpected(path.error());
    return HandOver(word, *path);
}

#include "instance/instanceclaim.h"

#include "instance/handover.h"
#include "instance/socketpath.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

namespace {

// Only the wait for another start to make its server and let go of the lock.
constexpr int LockWaitMs = 10000;
constexpr int ConnectMs = 2000;

// Whether a program listens on path: connected to, without a request.
bool isServing(const QString &path)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    return socket.waitForConnected(ConnectMs);
}

} // namespace

Result<std::unique_ptr<RequestServer>> ServeOrHandOver(const QString &word)
{
    const Result<QString> path = InstanceSocketPath();
    if (!path)
        return std::unexpected(path.error());
    if (const Result<> folder = MakeSocketFolder(*path); !folder)
        return std::unexpected(folder.error());
    // Most starts find the program running and hand over at once, side by
    // side: waiting for its answer, which a program still starting gives
    // only once its window is up, must not make the others queue.
    if (const Result<bool> handed = HandOver(word, *path); !handed || *handed)
        return handed ? Result<std::unique_ptr<RequestServer>>(nullptr) : std::unexpected(handed.error());
    // Starts that find no server take turns: the first makes it, and the
    // others, once they have the lock, find it and hand over after letting
    // go of the lock.
    QLockFile lock(*path + QStringLiteral(".lock"));
    if (!lock.tryLock(LockWaitMs))
        return Fail(Failure::Kind::InUse, lock.fileName(), QStringLiteral("another start of the program holds it"));
    if (isServing(*path)) {
        lock.unlock();
        const Result<bool> handed = HandOver(word, *path);
        if (!handed)
            return std::unexpected(handed.error());
        if (*handed)
            return nullptr;
        return Fail(Failure::Kind::NoAnswer, *path,
                    QStringLiteral("the running program ended while this start handed its word over"));
    }
    // Nobody answers on it: a socket left by a program that ended unwarned.
    QLocalServer::removeServer(*path);
    auto server = std::make_unique<RequestServer>();
    if (const Result<> listening = server->listen(*path); !listening)
        return std::unexpected(listening.error());
    return server;
}

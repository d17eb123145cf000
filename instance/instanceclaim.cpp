#include "instanceclaim.h"

#include "handover.h"
#include "socketpath.h"

#include <QLocalServer>
#include <QLockFile>

namespace {

// Only the wait for another start to make its server and let go of the lock.
constexpr int LockWaitMs = 10000;

} // namespace

Result<std::unique_ptr<RequestServer>> ServeOrHandOver(const QString &word)
{
    const Result<QString> path = InstanceSocketPath();
    if (!path)
        return std::unexpected(path.error());
    if (const Result<> folder = MakeSocketFolder(*path); !folder)
        return std::unexpected(folder.error());
    // Starts that find no server take turns: the first makes it, and the
    // others, once they have the lock, find it.
    QLockFile lock(*path + QStringLiteral(".lock"));
    if (!lock.tryLock(LockWaitMs))
        return Fail(lock.fileName(), QStringLiteral("another start of the program holds it"));
    const Result<bool> handedLater = HandOver(word, *path);
    if (!handedLater)
        return std::unexpected(handedLater.error());
    if (*handedLater)
        return nullptr;
    // Nobody answers on it: a socket left by a program that ended unwarned.
    QLocalServer::removeServer(*path);
    auto server = std::make_unique<RequestServer>();
    if (const Result<> listening = server->listen(*path); !listening)
        return std::unexpected(listening.error());
    return server;
}

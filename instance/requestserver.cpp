#include "instance/requestserver.h"

#include "instance/request.h"

#include <QLocalSocket>
#include <QTimer>

namespace {

// Long enough for a starter on a loaded machine to write one short line.
constexpr int RequestMs = 2000;

void drop(QLocalSocket *socket)
{
    socket->abort();
    socket->deleteLater();
}

} // namespace

Result<> RequestServer::listen(const QString &socketPath)
{
    server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server.listen(socketPath))
        return Fail(Failure::Kind::CannotWrite, socketPath, server.errorString());
    return {};
}

void RequestServer::answer()
{
    connect(&server, &QLocalServer::newConnection, this, &RequestServer::takeConnections, Qt::UniqueConnection);
    takeConnections();
}

void RequestServer::takeConnections()
{
    while (QLocalSocket *socket = server.nextPendingConnection()) {
        // Qt stops reading once this much waits, so a sender that never ends
        // its line costs no more than this.
        socket->setReadBufferSize(MostRequestBytes + 1);
        QTimer::singleShot(RequestMs, socket, [socket] { drop(socket); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (socket->bytesAvailable() > 0)
            readRequest(socket);
    }
}

void RequestServer::readRequest(QLocalSocket *socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > MostRequestBytes)
            drop(socket);
        return;
    }
    const std::optional<QString> word = RequestedWord(socket->readLine(MostRequestBytes + 1));
    if (!word) {
        drop(socket);
        return;
    }
    // Sent before the look-up runs, so the starter can end meanwhile.
    socket->write(RequestAnswer);
    socket->flush();
    // One request a connection: whatever follows it is not read.
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    socket->disconnectFromServer();
    emit lookUpRequested(*word);
}

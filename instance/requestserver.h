#pragma once

#include "store/failure.h"

#include <QLocalServer>
#include <QObject>

class QLocalSocket;

// The running program's end of the socket: it takes each later start's
// request without ever waiting on one, answers it, and tells what it asked
// for. A request that is malformed, too long or too slow is dropped unanswered.
class RequestServer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Listens on socketPath, reachable by this user alone; its folder must
    /// exist. The socket goes with the server. The requests wait, unread,
    /// until answer().
    Result<> listen(const QString &socketPath);
    /// Starts taking the requests, first those that came since listen().
    void answer();

signals:
    /// "" asks only for the window to come to the front.
    void lookUpRequested(const QString &word);

private:
    void takeConnections();
    void readRequest(QLocalSocket *socket);

    QLocalServer server;
};

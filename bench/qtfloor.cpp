#include "app/quitafterfirstpaint.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QLocalServer>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

// The start-up floor of the toolkit itself: the least a window of the
// program's kind costs, a menu bar with two menus, a list and a status line,
// listening for later starts on a local socket open to its user alone as one
// program per user does, started and timed as the program is (it quits after
// its first paint likewise).
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString folder =
        QDir(qEnvironmentVariable("XDG_RUNTIME_DIR", QDir::tempPath())).filePath(QStringLiteral("brenvik-qt-floor"));
    QDir().mkpath(folder);
    const QString socket = QDir(folder).filePath(QStringLiteral("instance"));
    QLocalServer::removeServer(socket);
    QLocalServer server;
    server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server.listen(socket))
        return 1;
    QMainWindow window;
    QMenu *dictionary = window.menuBar()->addMenu(QStringLiteral("Dictionary"));
    dictionary->addAction(QStringLiteral("Inggris - Indonesia"));
    dictionary->addAction(QStringLiteral("Indonesia - Inggris"));
    QMenu *edit = window.menuBar()->addMenu(QStringLiteral("Edit"));
    edit->addAction(QStringLiteral("Tambah"));
    window.setCentralWidget(new QListWidget);
    window.statusBar()->showMessage(QStringLiteral(" "));
    if (qEnvironmentVariableIsSet("BRENVIK_QUIT_AFTER_FIRST_PAINT"))
        new QuitAfterFirstPaint(&window);
    window.show();
    return app.exec();
}

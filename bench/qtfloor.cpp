#include "quitafterfirstpaint.h"

#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>

// The start-up floor of the toolkit itself: the least a window of the
// program's kind costs, a menu bar with two menus and a list, started and
// timed as the program is (it quits after its first paint likewise).
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    QMenu *dictionary = window.menuBar()->addMenu(QStringLiteral("Dictionary"));
    dictionary->addAction(QStringLiteral("Inggris - Indonesia"));
    dictionary->addAction(QStringLiteral("Indonesia - Inggris"));
    QMenu *edit = window.menuBar()->addMenu(QStringLiteral("Edit"));
    edit->addAction(QStringLiteral("Tambah"));
    window.setCentralWidget(new QListWidget);
    if (qEnvironmentVariableIsSet("BRENVIK_QUIT_AFTER_FIRST_PAINT"))
        new QuitAfterFirstPaint(&window);
    window.show();
    return app.exec();
}

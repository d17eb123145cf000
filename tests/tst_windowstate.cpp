#include "fixture.h"
#include "state/windowstate.h"
#include "ui/frmmain.h"
#include "ui/messages.h"
#include "ui/windowparts.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The window's geometry kept from one run to the next in a small state file,
// and a state that cannot be read or kept never standing in the way.
class TestWindowState : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stateFolderFollowsXdgStateHome_data();
    void stateFolderFollowsXdgStateHome();
    void portableCopyKeepsItsStateBesideItsDictionaries();
    void geometryIsRememberedAcrossARestart();
    void maximizedWindowStartsMaximized();
    void unusableStateIsIgnoredAndReplaced_data();
    void unusableStateIsIgnoredAndReplaced();
    void stateFolderThatCannotBeMadeRemembersNothing();

private:
    QString stateFile() const { return root->filePath(QStringLiteral("state/window.ini")); }
    std::unique_ptr<frmMain> start(const QString &file);

    std::unique_ptr<QTemporaryDir> root;
    QByteArray savedStateHome;
};

void TestWindowState::init()
{
    root = std::make_unique<QTemporaryDir>();
    savedStateHome = qgetenv("XDG_STATE_HOME");
    // Whatever a test leaves behind lands in its own folder.
    qputenv("XDG_STATE_HOME", root->filePath(QStringLiteral("xdg-state")).toLocal8Bit());
}

void TestWindowState::cleanup()
{
    if (savedStateHome.isNull())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", savedStateHome);
    root.reset();
}

std::unique_ptr<frmMain> TestWindowState::start(const QString &file)
{
    auto window = std::make_unique<frmMain>(root->path(), file);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("main window was not shown");
    return window;
}

static bool centredOnScreen(const QWidget &window)
{
    const QPoint offset = window.geometry().center() - window.screen()->availableGeometry().center();
    return qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1;
}

void TestWindowState::stateFolderFollowsXdgStateHome_data()
{
    QTest::addColumn<QByteArray>("stateHome");
    QTest::addColumn<QString>("folder");

    const QString byDefault = QDir::home().filePath(QStringLiteral(".local/state/brenvik-dictionary"));
    QTest::newRow("set") << QByteArray("/var/tmp/states") << QStringLiteral("/var/tmp/states/brenvik-dictionary");
    QTest::newRow("unset") << QByteArray() << byDefault;
    QTest::newRow("empty") << QByteArray("") << byDefault;
    QTest::newRow("a relative path is invalid") << QByteArray("states") << byDefault;
}

void TestWindowState::stateFolderFollowsXdgStateHome()
{
    QFETCH(QByteArray, stateHome);
    QFETCH(QString, folder);
    if (stateHome.isNull())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", stateHome);

    QCOMPARE(userStateFolder(), folder);
}

void TestWindowState::portableCopyKeepsItsStateBesideItsDictionaries()
{
    const QString program = root->filePath(QStringLiteral("program"));
    const QString users = root->filePath(QStringLiteral("data/brenvik-dictionary"));

    QCOMPARE(windowStateFile(program, program), QDir(program).filePath(QStringLiteral("window.ini")));
    QCOMPARE(windowStateFile(program + QStringLiteral("/"), program),
             QDir(program).filePath(QStringLiteral("window.ini")));
    QCOMPARE(windowStateFile(users, program), QDir(userStateFolder()).filePath(QStringLiteral("window.ini")));
}

void TestWindowState::geometryIsRememberedAcrossARestart()
{
    auto window = start(stateFile());
    QVERIFY(centredOnScreen(*window));
    const QRect chosen(QPoint(40, 30), window->size() + QSize(150, 90));
    window->setGeometry(chosen);
    QTRY_COMPARE(window->geometry(), chosen);
    QVERIFY(window->close());
    QVERIFY(QFileInfo(stateFile()).isFile());
    window.reset();

    window = start(stateFile());
    QCOMPARE(window->geometry(), chosen);
    QCOMPARE(window->centralWidget()->size(), QSize(334, 317) + QSize(150, 90));
    QCOMPARE(txtData(*window)->geometry().bottom(), window->centralWidget()->height() - 1);
}

void TestWindowState::maximizedWindowStartsMaximized()
{
    auto window = start(stateFile());
    window->showMaximized();
    QTRY_VERIFY(window->isMaximized());
    QVERIFY(window->close());
    window.reset();

    window = start(stateFile());
    QVERIFY(window->isMaximized());
}

void TestWindowState::unusableStateIsIgnoredAndReplaced_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("folderInItsPlace");

    QTest::newRow("no file") << QByteArray() << false;
    QTest::newRow("bytes that are no settings") << QByteArray("\x01\xff[[geometry\n=@ByteArray(\n\0\0", 17) << false;
    QTest::newRow("a geometry that is none") << QByteArray("[window]\ngeometry=@ByteArray(not a geometry)\n") << false;
    QTest::newRow("a geometry cut short")
        << QByteArray("[window]\ngeometry=@ByteArray(\\x1\\xd9\\xd0\\xcb\\0\\x3\\0\\0)\n") << false;
    QTest::newRow("a folder where the file should be") << QByteArray() << true;
}

// The window starts as on a first start, says nothing, and its close keeps a
// good state where it can.
void TestWindowState::unusableStateIsIgnoredAndReplaced()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, folderInItsPlace);
    if (folderInItsPlace)
        QVERIFY(QDir().mkpath(stateFile()));
    else if (!contents.isEmpty() && QDir().mkpath(QFileInfo(stateFile()).path()))
        writeBytes(stateFile(), contents);

    QList<Message> messages;
    setNextAnswer(QMessageBox::Ok, messages);
    auto window = start(stateFile());
    QCOMPARE(window->size(), window->minimumSize());
    QVERIFY(centredOnScreen(*window));

    const QRect chosen(QPoint(60, 50), window->size() + QSize(60, 40));
    window->setGeometry(chosen);
    QTRY_COMPARE(window->geometry(), chosen);
    QVERIFY(window->close());
    window.reset();
    window = start(stateFile());
    if (folderInItsPlace)
        QVERIFY(centredOnScreen(*window));
    else
        QCOMPARE(window->geometry(), chosen);

    clearNextAnswers();
    QVERIFY(messages.isEmpty());
}

void TestWindowState::stateFolderThatCannotBeMadeRemembersNothing()
{
    const QString blocker = root->filePath(QStringLiteral("a file"));
    writeBytes(blocker, "not a folder");
    const QString file = QDir(blocker).filePath(QStringLiteral("state/window.ini"));

    const Result<> written = writeWindowGeometry(file, QByteArray("geometry"));
    QVERIFY(!written);
    QCOMPARE(written.error().path, QDir(blocker).filePath(QStringLiteral("state")));

    auto window = start(file);
    window->resize(window->size() + QSize(50, 50));
    QVERIFY(window->close());
    window.reset();
    window = start(file);
    QCOMPARE(window->size(), window->minimumSize());
    QVERIFY(centredOnScreen(*window));
    QCOMPARE(readBytes(blocker), "not a folder");
}

QTEST_MAIN(TestWindowState)
#include "tst_windowstate.moc"

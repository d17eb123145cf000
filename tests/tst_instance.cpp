#include "fixture.h"
#include "instance/handover.h"
#include "instance/instanceclaim.h"
#include "instance/request.h"
#include "instance/socketpath.h"
#include "programrun.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <future>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// One program per user: the socket a running program listens on, what a
// later start of the real program hands it, and what it refuses. Each test
// has a runtime folder of its own, so nothing reaches a copy the developer
// has running.
class TestInstance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void theRealProgramHandsItsWordOver_data();
    void theRealProgramHandsItsWordOver();
    void aWordArrivesAsHandedOver_data();
    void aWordArrivesAsHandedOver();
    void aSocketLeftByAKilledProgramIsReplaced();
    void onlyTheUserReachesTheSocket_data();
    void onlyTheUserReachesTheSocket();
    void aBadRequestIsDroppedAndTheNextServed_data();
    void aBadRequestIsDroppedAndTheNextServed();
    void twentyStartsAtOnceLeaveOneProgram();

private:
    std::unique_ptr<RequestServer> serve();
    QString socketPath() const { return runtime->filePath("brenvik-dictionary/instance"); }
    QProcessEnvironment environment() const;

    std::unique_ptr<QTemporaryDir> runtime;
};

namespace {

// Runs in another thread: the server answers in this one.
Result<bool> handOverMeanwhile(const QString &word)
{
    std::future<Result<bool>> handed = std::async(std::launch::async, [word] { return HandOver(word); });
    while (handed.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return handed.get();
}

mode_t modeOf(const QString &path)
{
    struct stat status
    { };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode : 0;
}

} // namespace

void TestInstance::init()
{
    runtime = std::make_unique<QTemporaryDir>();
    QVERIFY(runtime->isValid());
    qputenv("XDG_RUNTIME_DIR", runtime->path().toLocal8Bit());
}

void TestInstance::cleanup()
{
    runtime.reset();
}

std::unique_ptr<RequestServer> TestInstance::serve()
{
    Result<std::unique_ptr<RequestServer>> server = ServeOrHandOver(QString());
    if (!server) {
        qWarning("%s", qPrintable(server.error().describe()));
        return nullptr;
    }
    if (*server)
        (*server)->answer();
    return std::move(*server);
}

QProcessEnvironment TestInstance::environment() const
{
    // No display: a start that hands its word over needs none.
    QProcessEnvironment variables = withoutDisplay();
    variables.insert("XDG_RUNTIME_DIR", runtime->path());
    return variables;
}

void TestInstance::theRealProgramHandsItsWordOver_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("word");

    QTest::newRow("a word") << QStringList {"rumah"} << "rumah";
    QTest::newRow("not ASCII") << QStringList {"café"} << "café";
    QTest::newRow("a selection passed whole") << QStringList {"  two\nlines "} << "two lines";
    QTest::newRow("after --") << QStringList {"--", "-ish"} << "-ish";
    QTest::newRow("no word") << QStringList {} << "";
}

void TestInstance::theRealProgramHandsItsWordOver()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, word);
    const std::unique_ptr<RequestServer> server = serve();
    QVERIFY(server);
    QSignalSpy requested(server.get(), &RequestServer::lookUpRequested);

    QProcess starter;
    starter.setProcessEnvironment(environment());
    starter.setProcessChannelMode(QProcess::MergedChannels);
    starter.start(PROGRAM, arguments);
    QTRY_VERIFY_WITH_TIMEOUT(starter.state() == QProcess::NotRunning, 20000);

    QCOMPARE(starter.exitStatus(), QProcess::NormalExit);
    QVERIFY2(starter.exitCode() == 0, starter.readAll().constData());
    QCOMPARE(requested.size(), 1);
    QCOMPARE(requested.first().first().toString(), word);
}

void TestInstance::aWordArrivesAsHandedOver_data()
{
    QTest::addColumn<QString>("word");

    QTest::newRow("a word") << "kucing";
    QTest::newRow("spaces around kept") << "  kucing ";
    // From UTF-16: a UTF-8 literal would lose its first one on the way in.
    QTest::newRow("a zero-width no-break space first") << QStringLiteral("\uFEFFkucing");
    QTest::newRow("two of them first") << QStringLiteral("\uFEFF\uFEFFkucing");
    QTest::newRow("the longest word") << QString(MostRequestBytes - 6, u'a');
}

void TestInstance::aWordArrivesAsHandedOver()
{
    QFETCH(QString, word);
    const std::unique_ptr<RequestServer> server = serve();
    QVERIFY(server);
    QSignalSpy requested(server.get(), &RequestServer::lookUpRequested);

    const Result<bool> handed = handOverMeanwhile(word);

    QVERIFY2(handed && *handed, handed ? "nobody took it" : qPrintable(handed.error().describe()));
    QCOMPARE(requested.size(), 1);
    QCOMPARE(requested.first().first().toString(), word);
}

void TestInstance::aSocketLeftByAKilledProgramIsReplaced()
{
    // A socket file nobody listens on, as a killed program leaves it.
    QVERIFY(QDir().mkpath(QFileInfo(socketPath()).path()));
    const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(socketPath()).constData(), sizeof address.sun_path);
    QCOMPARE(::bind(stale, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ::close(stale);
    QVERIFY(QFileInfo::exists(socketPath()));

    const std::unique_ptr<RequestServer> server = serve();
    QVERIFY(server);
    QSignalSpy requested(server.get(), &RequestServer::lookUpRequested);
    const Result<bool> handed = handOverMeanwhile("kucing");
    QVERIFY2(handed && *handed, handed ? "nobody took it" : qPrintable(handed.error().describe()));
    QCOMPARE(requested.size(), 1);
    QCOMPARE(requested.first().first().toString(), QString("kucing"));
}

void TestInstance::onlyTheUserReachesTheSocket_data()
{
    QTest::addColumn<bool>("folderOpenBefore");

    QTest::newRow("a new folder") << false;
    QTest::newRow("a folder left open to others") << true;
}

void TestInstance::onlyTheUserReachesTheSocket()
{
    QFETCH(bool, folderOpenBefore);
    if (folderOpenBefore) {
        QVERIFY(QDir().mkpath(QFileInfo(socketPath()).path()));
        QVERIFY(::chmod(QFile::encodeName(QFileInfo(socketPath()).path()).constData(), 0777) == 0);
    }

    const std::unique_ptr<RequestServer> server = serve();
    QVERIFY(server);
    QCOMPARE(InstanceSocketPath().value_or(QString()), socketPath());

    // Tests run as root, whom no mode keeps out: the modes are what keep
    // other users out.
    QCOMPARE(modeOf(QFileInfo(socketPath()).path()) & 07777, mode_t(0700));
    const mode_t socketMode = modeOf(socketPath());
    QVERIFY(S_ISSOCK(socketMode));
    QCOMPARE(socketMode & 077, mode_t(0));
}

void TestInstance::aBadRequestIsDroppedAndTheNextServed_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("another verb") << QByteArray("open rumah\n");
    QTest::newRow("no verb") << QByteArray("rumah\n");
    QTest::newRow("the verb run on") << QByteArray("lookrumah\n");
    QTest::newRow("not UTF-8") << QByteArray("look caf\xe9\n");
    QTest::newRow("a control character") << QByteArray("look ru\x01mah\n");
    QTest::newRow("a line too long") << "look " + QByteArray(MostRequestBytes, 'a') + '\n';
    QTest::newRow("too long, never ended") << "look " + QByteArray(4 * MostRequestBytes, 'a');
    // Dropped only when its time runs out.
    QTest::newRow("never ended") << QByteArray("look rum");
    QTest::newRow("nothing") << QByteArray();
}

void TestInstance::aBadRequestIsDroppedAndTheNextServed()
{
    QFETCH(QByteArray, bytes);
    const std::unique_ptr<RequestServer> server = serve();
    QVERIFY(server);
    QSignalSpy requested(server.get(), &RequestServer::lookUpRequested);

    QLocalSocket bad;
    bad.connectToServer(socketPath());
    QVERIFY(bad.waitForConnected(2000));
    bad.write(bytes);
    QTRY_COMPARE(bad.bytesToWrite(), 0);
    const Result<bool> handed = handOverMeanwhile("rumah");
    QVERIFY2(handed && *handed, handed ? "nobody took it" : qPrintable(handed.error().describe()));

    QTRY_COMPARE_WITH_TIMEOUT(bad.state(), QLocalSocket::UnconnectedState, 5000);
    QCOMPARE(bad.readAll(), QByteArray());
    QCOMPARE(requested.size(), 1);
    QCOMPARE(requested.first().first().toString(), QString("rumah"));
}

void TestInstance::twentyStartsAtOnceLeaveOneProgram()
{
    // The real program in a folder of its own, on small dictionaries, in a
    // home of its own: the one start that wins opens its window (offscreen).
    QTemporaryDir folder;
    const QString program = folder.filePath("brenvik-dictionary");
    QVERIFY(QFile::copy(PROGRAM, program));
    QVERIFY(QFile::copy(WINDOW_MODULE, folder.filePath(QFileInfo(WINDOW_MODULE).fileName())));
    writeBytes(folder.filePath("en-id.kvx"), "rumah\thouse\r\n");
    writeBytes(folder.filePath("id-en.kvx"), "rumah\thouse\r\n");
    QProcessEnvironment variables = environment();
    variables.insert("QT_QPA_PLATFORM", "offscreen");
    variables.insert("HOME", folder.path());

    std::vector<std::unique_ptr<QProcess>> starts;
    for (int i = 0; i < 20; ++i) {
        starts.push_back(std::make_unique<QProcess>());
        starts.back()->setProcessEnvironment(variables);
        starts.back()->setProcessChannelMode(QProcess::MergedChannels);
        starts.back()->start(program, {QStringLiteral("word%1").arg(i)});
    }
    const auto running = [&starts] {
        return std::count_if(starts.begin(), starts.end(),
                             [](const auto &start) { return start->state() != QProcess::NotRunning; });
    };
    // Each that lost hands its word over and ends; the winner stays.
    QTRY_COMPARE_WITH_TIMEOUT(running(), 1, 60000);
    for (const auto &start : starts) {
        if (start->state() == QProcess::NotRunning)
            QVERIFY2(start->exitStatus() == QProcess::NormalExit && start->exitCode() == 0,
                     start->readAll().constData());
    }
    // The one left is the program every later start reaches.
    const Result<bool> handed = HandOver("rumah", socketPath());
    QVERIFY2(handed && *handed, handed ? "nobody took it" : qPrintable(handed.error().describe()));
    for (const auto &start : starts) {
        if (start->state() == QProcess::NotRunning)
            continue;
        start->terminate();
        QVERIFY(start->waitForFinished(10000));
    }
}

QTEST_GUILESS_MAIN(TestInstance)
#include "tst_instance.moc"

#include "handoff.h"

#include "app/handedlookups.h"
#include "benchfailure.h"
#include "instance/instanceclaim.h"
#include "ui/frmmain.h"
#include "ui/windowparts.h"
#include "ui/wordlist.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

namespace {

QString wordAt(int index)
{
    return QStringLiteral("handoff%1").arg(index, 4, 10, QLatin1Char('0'));
}

void writeDictionary(const QString &path, int words)
{
    QByteArray bytes;
    for (int index = 0; index < words; ++index)
        bytes += wordAt(index).toLatin1() + "\tserah terima\r\n";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw BenchFailure {QStringLiteral("%1: cannot be written").arg(path)};
}

// The program reads its socket's place from the environment, as the window's
// server here does; the runs after this one find it as it was.
class RuntimeFolder
{
public:
    explicit RuntimeFolder(const QString &path)
        : saved(qgetenv("XDG_RUNTIME_DIR"))
        , wasSet(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
    {
        if (!QDir().mkpath(path)
            || !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            throw BenchFailure {QStringLiteral("%1: cannot be made").arg(path)};
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(path));
    }
    ~RuntimeFolder()
    {
        if (wasSet)
            qputenv("XDG_RUNTIME_DIR", saved);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }
    RuntimeFolder(const RuntimeFolder &) = delete;
    RuntimeFolder &operator=(const RuntimeFolder &) = delete;

private:
    QByteArray saved;
    bool wasSet;
};

} // namespace

Samples MeasureHandoff(const QString &workFolder, int words)
{
    const QString folder = QDir(workFolder).filePath(QStringLiteral("handoff"));
    const RuntimeFolder runtime(QDir(folder).filePath(QStringLiteral("runtime")));
    writeDictionary(QDir(folder).filePath(QStringLiteral("en-id.kvx")), words);

    Result<std::unique_ptr<RequestServer>> server = ServeOrHandOver(QString());
    if (!server || !*server)
        throw BenchFailure {server ? QStringLiteral("a program was running on the benchmark's own socket")
                                   : server.error().describe()};
    frmMain window(folder);
    window.show();
    ServeLookUps(**server, window);
    QString lookedUp;
    QObject::connect(server->get(), &RequestServer::lookUpRequested, &window,
                     [&lookedUp](const QString &word) { lookedUp = word; });

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    Samples figures;
    // The first warms the page cache, with the word the last one hands over:
    // each word timed is another than the one shown.
    for (int index = -1; index < words; ++index) {
        const QString word = wordAt(index < 0 ? words - 1 : index);
        lookedUp.clear();
        QProcess starter;
        starter.setProcessEnvironment(environment);
        starter.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer timer;
        timer.start();
        starter.start(QStringLiteral(BRENVIK_PROGRAM), {word});
        // Until the entry is shown: the window looks a word up once a burst
        // of them is over.
        while ((lookedUp.isEmpty() || lstData(window)->selectedText() != word) && timer.elapsed() < 10'000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        const double ms = elapsedMs(timer);
        // The window's thread must run for the starter to hear its answer.
        while (starter.state() != QProcess::NotRunning && timer.elapsed() < 20'000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        const bool ended = starter.state() == QProcess::NotRunning;
        if (lookedUp != word || lstData(window)->selectedText() != word || !ended
            || starter.exitStatus() != QProcess::NormalExit || starter.exitCode() != 0) {
            starter.kill();
            starter.waitForFinished();
            throw BenchFailure {QStringLiteral("the hand-over of %1 selected '%2' (handed '%3', exit code %4): %5")
                                    .arg(word, lstData(window)->selectedText(), lookedUp)
                                    .arg(ended ? starter.exitCode() : -1)
                                    .arg(QString::fromLocal8Bit(starter.readAll()))};
        }
        if (index >= 0)
            figures.add(ms);
    }
    return figures;
}

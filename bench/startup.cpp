#include "startup.h"

#include "benchfailure.h"
#include "xserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

// A copy of program in a folder of its own, where the runs start it.
// The program with what lies beside it, as a portable copy is made.
QString programCopy(const QString &workFolder, const QString &name, const QString &program,
                    const QStringList &besides = {})
{
    const QString folder = QDir(workFolder).filePath(name);
    QString copy = QDir(folder).filePath(QFileInfo(program).fileName());
    bool copied = QDir().mkpath(folder) && QFile::copy(program, copy);
    for (const QString &beside : besides)
        copied = copied && QFile::copy(beside, QDir(folder).filePath(QFileInfo(beside).fileName()));
    if (!copied)
        throw BenchFailure {QStringLiteral("%1: the program folder cannot be made").arg(folder)};
    return copy;
}

// The program finds its dictionaries beside itself, so each folder gets a
// copy of it.
QString programFolder(const QString &workFolder, const QString &name, const QByteArray &dictionary)
{
    QString program =
        programCopy(workFolder, name, QStringLiteral(BRENVIK_PROGRAM), {QStringLiteral(BRENVIK_WINDOW_MODULE)});
    QFile file(QFileInfo(program).dir().filePath(QStringLiteral("en-id.kvx")));
    if (!file.open(QIODevice::WriteOnly) || file.write(dictionary) != dictionary.size() || !file.flush())
        throw BenchFailure {QStringLiteral("%1: cannot be written").arg(file.fileName())};
    return program;
}

double timedStart(const QString &program, const QProcessEnvironment &environment)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(QFileInfo(program).path());
    child.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer timer;
    timer.start();
    child.start(program, {});
    const bool finished = child.waitForFinished(60'000);
    const double ms = elapsedMs(timer);
    if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        child.kill();
        child.waitForFinished();
        throw BenchFailure {QStringLiteral("%1 did not start and quit after its first paint: %2")
                                .arg(program, QString::fromLocal8Bit(child.readAll()))};
    }
    return ms;
}

} // namespace

StartupFigures MeasureStartup(const XServer &server, const QString &workFolder, const QByteArray &dictionary, int runs)
{
    const QString full = programFolder(workFolder, QStringLiteral("startup-full"), dictionary);
    const QString empty = programFolder(workFolder, QStringLiteral("startup-empty"), {});
    const QString floor = programCopy(workFolder, QStringLiteral("startup-qt-floor"), QStringLiteral(BRENVIK_QT_FLOOR));
    const QString runtime = QDir(workFolder).filePath(QStringLiteral("runtime"));
    if (!QDir().mkpath(runtime)
        || !QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        throw BenchFailure {QStringLiteral("%1: cannot be made").arg(runtime)};

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), server.display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("BRENVIK_QUIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));

    // The first of each warms the page cache and the font cache.
    timedStart(full, environment);
    timedStart(empty, environment);
    timedStart(floor, environment);
    StartupFigures figures;
    for (int run = 0; run < runs; ++run) {
        figures.full.add(timedStart(full, environment));
        figures.empty.add(timedStart(empty, environment));
        figures.qtFloor.add(timedStart(floor, environment));
    }
    return figures;
}

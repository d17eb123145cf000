#include "lookupfigures.h"

#include "benchfailure.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

[[noreturn]] void fail(const QString &why)
{
    throw BenchFailure {why};
}

// Milliseconds from start to exit, and what it printed.
double timed(const QString &program, const QStringList &arguments, QByteArray *printed = nullptr)
{
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    child.start(program, arguments);
    if (!child.waitForFinished(60'000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        fail(QStringLiteral("%1 %2 failed: %3").arg(program, arguments.join(u' '), child.readAllStandardError()));
    const double ms = elapsedMs(timer);
    if (printed)
        *printed = child.readAllStandardOutput();
    return ms;
}

} // namespace

LookupFigures MeasureLookupCli(const SyntheticDictionary &dictionary, const QString &workFolder, int runs)
{
    const QString path = QDir(workFolder).filePath(QStringLiteral("lookup-cli.kvx"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(dictionary.bytes) != dictionary.bytes.size() || !file.flush())
        fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
    file.close();

    // `look` compares bytes, which is the program's order only for ASCII.
    QString word;
    for (const QString &sample : SampleHeadWords(dictionary, 100)) {
        if (std::all_of(sample.cbegin(), sample.cend(), [](QChar c) { return c.unicode() < 0x80; })) {
            word = sample;
            break;
        }
    }
    if (word.isEmpty())
        fail(QStringLiteral("no ASCII head word among the samples"));

    const QString program = QStringLiteral(BRENVIK_PROGRAM);
    const QStringList lookup {QStringLiteral("--lookup"), word, QStringLiteral("--direction"),
                              QStringLiteral("en-id"), QStringLiteral("--dictionary"), path};
    LookupFigures figures;
    figures.entries = qsizetype(dictionary.headWords.size());
    for (int run = 0; run < runs; ++run) {
        QByteArray printed;
        figures.lookup.add(timed(program, lookup, &printed));
        if (!printed.startsWith(word.toUtf8() + '\n'))
            fail(QStringLiteral("--lookup %1 printed %2").arg(word, printed));
        figures.floorLook.add(timed(QStringLiteral("look"), {word + u'\t', path}, &printed));
        if (!printed.startsWith(word.toLatin1() + '\t'))
            fail(QStringLiteral("look %1 printed %2").arg(word, printed));
        figures.floorStart.add(timed(program, {QStringLiteral("--version")}));
    }
    return figures;
}

#include "lookupfigures.h"

#include "benchfailure.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

namespace {

[[noreturn]] void fail(const QString &why)
{
    throw BenchFailure {why};
}

// Milliseconds from start to exit, and what it printed.
double timed(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
             QByteArray *printed = nullptr)
{
    QProcess child;
    child.setProcessEnvironment(environment);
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

// `look` compares bytes, which is the program's order only for ASCII.
QStringList asciiWords(const SyntheticDictionary &dictionary, qsizetype count)
{
    QStringList words;
    for (const QString &sample : SampleHeadWords(dictionary, 100)) {
        if (words.size() < count
            && std::all_of(sample.cbegin(), sample.cend(), [](QChar c) { return c.unicode() < 0x80; }))
            words.append(sample);
    }
    if (words.isEmpty())
        fail(QStringLiteral("no ASCII head word among the samples"));
    return words;
}

} // namespace

LookupFigures MeasureLookupCli(const SyntheticDictionary &dictionary, const QString &workFolder, int runs)
{
    const QString path = QDir(workFolder).filePath(QStringLiteral("lookup-cli.kvx"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(dictionary.bytes) != dictionary.bytes.size() || !file.flush())
        fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
    file.close();
    // The program notes a file in order only once it has settled, and searches
    // it where it lies from then on: the first look-up reads it whole.
    QThread::sleep(3);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), QDir(workFolder).filePath(QStringLiteral("lookup-cache")));

    const QString program = QStringLiteral(BRENVIK_PROGRAM);
    const QStringList words = asciiWords(dictionary, 10);
    const auto lookup = [&](const QString &word) {
        return QStringList {QStringLiteral("--lookup"),     word,
                            QStringLiteral("--direction"),  QStringLiteral("en-id"),
                            QStringLiteral("--dictionary"), path};
    };
    timed(program, lookup(words.first()), environment);
    LookupFigures figures;
    figures.entries = qsizetype(dictionary.headWords.size());
    for (int run = 0; run < runs; ++run) {
        const QString &word = words[run % words.size()];
        QByteArray printed;
        figures.lookup.add(timed(program, lookup(word), environment, &printed));
        if (!printed.startsWith(word.toUtf8() + '\n'))
            fail(QStringLiteral("--lookup %1 printed %2").arg(word, printed));
        figures.floorLook.add(timed(QStringLiteral("look"), {word + u'\t', path}, environment, &printed));
        if (!printed.startsWith(word.toLatin1() + '\t'))
            fail(QStringLiteral("look %1 printed %2").arg(word, printed));
        figures.floorStart.add(timed(program, {QStringLiteral("--help")}, environment));
    }
    return figures;
}

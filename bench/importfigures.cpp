#include "importfigures.h"

#include "benchfailure.h"
#include "floors.h"
#include "stardictwriter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

namespace {

[[noreturn]] void giveUp(const QString &why)
{
    throw BenchFailure {why};
}

double timedImport(const QString &source, const QString &into, const QString &expectedSummary)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer timer;
    timer.start();
    child.start(QStringLiteral(BRENVIK_PROGRAM), {QStringLiteral("--import"), source, QStringLiteral("--into"), into});
    const bool finished = child.waitForFinished(600'000);
    const double ms = elapsedMs(timer);
    if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        child.kill();
        child.waitForFinished();
        giveUp(QStringLiteral("the import of %1 into %2 failed: %3")
                   .arg(source, into, QString::fromLocal8Bit(child.readAllStandardError())));
    }
    const QString summary = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
    if (summary != expectedSummary)
        giveUp(QStringLiteral("the import into %1 printed \"%2\", not \"%3\"").arg(into, summary, expectedSummary));
    return ms;
}

// Every head word of the source, in the file's order, one line each.
QByteArray checkedResult(const QString &path, const SyntheticDictionary &dictionary)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        giveUp(QStringLiteral("%1: %2").arg(path, file.errorString()));
    QByteArray bytes = file.readAll();
    std::size_t line = 0;
    for (qsizetype at = 0; at < bytes.size(); ++line) {
        if (line == dictionary.headWords.size())
            giveUp(QStringLiteral("%1 holds more than %2 lines").arg(path).arg(line));
        const std::string &word = dictionary.headWords[line];
        const qsizetype end = bytes.indexOf("\r\n", at);
        const qsizetype tab = bytes.indexOf('\t', at);
        if (end < 0 || tab < 0 || tab > end || QByteArrayView(bytes).sliced(at, tab - at) != QByteArrayView(word))
            giveUp(QStringLiteral("%1: line %2 is not \"%3\" TAB its meaning")
                       .arg(path)
                       .arg(line + 1)
                       .arg(QString::fromLatin1(word.data(), qsizetype(word.size()))));
        at = end + 2;
    }
    if (line != dictionary.headWords.size())
        giveUp(QStringLiteral("%1 holds %2 lines, not %3").arg(path).arg(line).arg(dictionary.headWords.size()));
    return bytes;
}

} // namespace

ImportFigures MeasureImport(const SyntheticDictionary &dictionary, const QString &workFolder, int runs)
{
    const QDir folder(workFolder);
    const QString source = folder.filePath(QStringLiteral("synthetic.ifo"));
    WriteStarDict(dictionary, source);

    ImportFigures figures;
    figures.entries = qsizetype(dictionary.headWords.size());
    const QString expectedSummary =
        QStringLiteral("added %1, skipped 0 existing, 0 entries not representable in Windows-1252, "
                       "0 meanings changed to close forms")
            .arg(figures.entries);
    for (int run = 0; run < runs; ++run) {
        // A folder each, so no lock or temporary file of one run meets the next.
        const QString runFolder = folder.filePath(QStringLiteral("import-%1").arg(run));
        const QString into = QDir(runFolder).filePath(QStringLiteral("imported.kvx"));
        if (QFile empty(into); !QDir().mkpath(runFolder) || !empty.open(QIODevice::WriteOnly))
            giveUp(QStringLiteral("%1: cannot be made empty").arg(into));

        figures.import.add(timedImport(source, into, expectedSummary));
        const QByteArray result = checkedResult(into, dictionary);
        figures.resultBytes = result.size();
        for (int floor = 0; floor < 3; ++floor) {
            // The import runs as a process of its own, on fresh pages.
            figures.floorSplit.add(FloorSplit(into, Pages::Fresh));
            figures.floorWrite.add(FloorWrite(into + QStringLiteral(".floor"), result));
        }
        QDir(runFolder).removeRecursively();
    }
    for (const char *suffix : {".ifo", ".idx", ".dict"})
        QFile::remove(folder.filePath(QStringLiteral("synthetic") + QLatin1String(suffix)));
    return figures;
}

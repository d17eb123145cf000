#include "importrun.h"

#include "benchfailure.h"
#include "samples.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

namespace {

[[noreturn]] void giveUp(const QString &why)
{
    throw BenchFailure {why};
}

} // namespace

double TimedImport(const QString &source, const QString &into, const QString &expectedSummary)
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

QString ImportedSummary(qsizetype entries)
{
    return QStringLiteral("added %1, skipped 0 existing, 0 entries not representable in Windows-1252, "
                          "0 meanings changed to close forms")
        .arg(entries);
}

QByteArray CheckedResult(const QString &path, const SyntheticDictionary &dictionary)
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

QString EmptyFileIn(const QString &workFolder, const QString &folder, const QString &file)
{
    const QString runFolder = QDir(workFolder).filePath(folder);
    QString path = QDir(runFolder).filePath(file);
    if (QFile empty(path); !QDir().mkpath(runFolder) || !empty.open(QIODevice::WriteOnly))
        giveUp(QStringLiteral("%1: cannot be made empty").arg(path));
    return path;
}

#include "figures.h"

#include "floors.h"
#include "paintcounter.h"
#include "store/dictionaryfile.h"
#include "ui/frmmain.h"
#include "ui/searchhint.h"
#include "ui/windowparts.h"
#include "ui/wordlist.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

[[noreturn]] void giveUp(const QString &why)
{
    throw BenchFailure {why};
}

template<typename Result>
void check(const Result &result)
{
    if (!result)
        giveUp(result.error().describe());
}

// Runs what the window queued, its paint among it, as the event loop would;
// the word list's paint is forced only when none was queued.
void paintQueued(frmMain &window)
{
    PaintCounter counter(lstData(window)->viewport());
    QCoreApplication::processEvents();
    if (counter.paints == 0)
        lstData(window)->viewport()->repaint();
    if (counter.paints == 0)
        giveUp(QStringLiteral("the word list was never painted"));
}

// What the user waits for: the table read, the list filled and painted.
void loadAndPaint(frmMain &window, const QString &path)
{
    window.LoadDictionary(path);
    paintQueued(window);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        giveUp(QStringLiteral("%1: %2").arg(path, file.errorString()));
}

void measureLoadAndFloors(frmMain &window, const QString &path, const SyntheticDictionary &dictionary, int runs,
                          SizeFigures &figures)
{
    // The first load warms the page cache and the allocator.
    loadAndPaint(window, path);
    if (lstData(window)->count() != qsizetype(dictionary.headWords.size()))
        giveUp(QStringLiteral("%1 loaded %2 words, not %3")
                   .arg(path)
                   .arg(lstData(window)->count())
                   .arg(dictionary.headWords.size()));
    // Taken in rounds, so that the load and its floors see the same state of
    // the machine.
    constexpr int Rounds = 5;
    for (int round = 0; round < Rounds; ++round) {
        for (int run = 0; run < runs / Rounds; ++run) {
            QElapsedTimer timer;
            timer.start();
            loadAndPaint(window, path);
            figures.load.add(elapsedMs(timer));
        }
        for (int run = 0; run < runs / Rounds; ++run)
            figures.floorRaw.add(FloorRaw(path));
        for (int run = 0; run < runs / Rounds; ++run)
            figures.floorSplit.add(FloorSplit(path));
    }
}

void pressKey(QLineEdit *box, QChar character)
{
    // A Latin-1 letter's key code is its upper-case character code.
    const auto key = Qt::Key(character.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Click, box, key, QString(character), Qt::NoModifier);
}

// The keystroke with its search, selection and meaning, and the paint that
// shows them, run as the event loop would.
void timedKey(frmMain &window, QChar character, SizeFigures &figures)
{
    QElapsedTimer timer;
    timer.start();
    pressKey(txtCari(window), character);
    QCoreApplication::processEvents();
    figures.key.add(elapsedMs(timer));
}

// A letter that, typed after text, matches no head word; null when each does.
QChar missingLetter(const SyntheticDictionary &dictionary, const QString &text)
{
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        if (!AnyHeadWordStartsWith(dictionary, text + QLatin1Char(letter)))
            return QLatin1Char(letter);
    }
    return {};
}

// Types every prefix of each word from an empty box, then one letter that
// makes it a miss.
void measureKeys(frmMain &window, const SyntheticDictionary &dictionary, int wordCount, SizeFigures &figures)
{
    for (const QString &word : SampleHeadWords(dictionary, wordCount)) {
        txtCari(window)->clear();
        QCoreApplication::processEvents();
        for (const QChar character : word)
            timedKey(window, character, figures);
        if (lstData(window)->selectedText() != word)
            giveUp(QStringLiteral("typing \"%1\" selected \"%2\"").arg(word, lstData(window)->selectedText()));
        if (!txtData(window)->toPlainText().startsWith(word + QStringLiteral(" =")))
            giveUp(QStringLiteral("typing \"%1\" did not show its meaning").arg(word));

        const QChar miss = missingLetter(dictionary, word);
        if (miss.isNull())
            continue;
        timedKey(window, miss, figures);
        ++figures.keyMisses;
        if (lstData(window)->selectedText() != word)
            giveUp(QStringLiteral("the miss \"%1%2\" moved the selection").arg(word, miss));
    }
    txtCari(window)->clear();
}

// The word with its second and third letters swapped, a misspelling one edit
// away; empty when that is a head word or the start of one, which the search
// would find instead.
QString misspelt(const SyntheticDictionary &dictionary, const QString &word)
{
    if (word.size() < 4 || word[1] == word[2])
        return {};
    QString swapped = word;
    std::swap(swapped[1], swapped[2]);
    return AnyHeadWordStartsWith(dictionary, swapped) ? QString() : swapped;
}

// Types each misspelling but its last letter untimed, then the last letter,
// timed until the hint shows the suggestions painted. A misspelling whose hint
// offers base forms instead is not counted.
void measureSuggestions(frmMain &window, const SyntheticDictionary &dictionary, int wordCount, SizeFigures &figures)
{
    const QString offered = QCoreApplication::translate("SearchHint", "Mungkin maksud Anda: %1").arg(QString());
    for (const QString &word : SampleHeadWords(dictionary, 4 * wordCount)) {
        if (figures.suggest.values.size() == size_t(wordCount))
            break;
        const QString typo = misspelt(dictionary, word);
        if (typo.isEmpty())
            continue;
        txtCari(window)->setText(typo.chopped(1));
        QCoreApplication::processEvents();

        QElapsedTimer timer;
        timer.start();
        pressKey(txtCari(window), typo.back());
        while (lblHint(window)->accessibleName().isEmpty()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            if (timer.elapsed() > 5000)
                giveUp(QStringLiteral("no hint for \"%1\" within 5 s").arg(typo));
        }
        QCoreApplication::processEvents();
        const double elapsed = elapsedMs(timer);
        const QString hint = lblHint(window)->accessibleName();
        if (!hint.startsWith(offered))
            continue;
        if (!hint.mid(offered.size()).split(QStringLiteral(", ")).contains(word))
            giveUp(QStringLiteral("\"%1\" was not offered for \"%2\": %3").arg(word, typo, hint));
        figures.suggest.add(elapsed);
    }
    if (figures.suggest.values.size() < size_t(wordCount) / 2)
        giveUp(QStringLiteral("only %1 misspellings showed suggestions").arg(figures.suggest.values.size()));
    txtCari(window)->clear();
}

// One change as the user makes it: the window's session writes it, the list
// refills and selects the entry; timed until the paint that shows it.
double timedChange(frmMain &window, const std::function<Result<>(DictionarySession &)> &change)
{
    QElapsedTimer timer;
    timer.start();
    check(change(window.session()));
    paintQueued(window);
    return elapsedMs(timer);
}

// Each cycle adds a word, replaces it by another and removes that, so the
// file ends as it began; then the write floor is taken three times, so the
// changes and their floor see the same state of the machine.
void measureChanges(frmMain &window, const SyntheticDictionary &dictionary, const QString &floorPath, int cycles,
                    SizeFigures &figures)
{
    const QStringList words = AbsentWords(dictionary, 2 * cycles);
    const QString meaning = QStringLiteral("a meaning written by the benchmark");
    for (qsizetype cycle = 0; cycle < cycles; ++cycle) {
        const QString &added = words[2 * cycle];
        const QString &replacement = words[2 * cycle + 1];

        figures.insert.add(timedChange(
            window, [&](DictionarySession &session) { return session.add(session.target(), added, meaning); }));
        if (lstData(window)->selectedText() != added)
            giveUp(QStringLiteral("the added word \"%1\" is not selected").arg(added));

        figures.replace.add(timedChange(window, [&](DictionarySession &session) {
            return session.replace(session.target(lstData(window)->selectedPosition()), replacement, meaning);
        }));
        if (lstData(window)->selectedText() != replacement || lstData(window)->exactFind(added) >= 0)
            giveUp(QStringLiteral("\"%1\" was not replaced by \"%2\"").arg(added, replacement));

        figures.remove.add(timedChange(window, [&](DictionarySession &session) {
            return session.remove(session.target(lstData(window)->selectedPosition()));
        }));
        if (lstData(window)->exactFind(replacement) >= 0)
            giveUp(QStringLiteral("\"%1\" was not removed").arg(replacement));

        for (int run = 0; run < 3; ++run)
            figures.floorWrite.add(FloorWrite(floorPath, dictionary.bytes));
    }
    QFile::remove(floorPath);
}

// A figure of /proc/self/status in KiB: VmHWM, the peak, or VmRSS, now.
qint64 residentKiB(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

qint64 peakResidentKiB()
{
    return residentKiB("VmHWM");
}

struct ChildMemory
{
    double load = 0;
    double change = 0;
    double imports = 0;
};

// A fresh process, so the figures are this file's alone and not the largest
// the benchmark has seen, in MB: the peaks after the load and after a change,
// and what it holds after three undoable imports.
ChildMemory childPeakMemory(const QString &path)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--peak-memory"), path});
    if (!child.waitForFinished(120'000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        giveUp(QStringLiteral("the peak memory run on %1 failed").arg(path));
    const QList<QByteArray> kib = child.readAllStandardOutput().simplified().split(' ');
    ChildMemory megabytes;
    for (auto [at, figure] :
         {std::pair {0, &ChildMemory::load}, {1, &ChildMemory::change}, {2, &ChildMemory::imports}}) {
        bool ok = false;
        megabytes.*figure = kib.value(at).toDouble(&ok) * 1024 / 1e6;
        if (!ok || megabytes.*figure <= 0)
            giveUp(QStringLiteral("the peak memory run on %1 printed no figures").arg(path));
    }
    return megabytes;
}

} // namespace

SizeFigures MeasureSize(frmMain &window, const SyntheticDictionary &dictionary, const QString &path,
                        const Repeats &repeats)
{
    SizeFigures figures;
    figures.entries = qsizetype(dictionary.headWords.size());
    figures.fileBytes = dictionary.bytes.size();
    writeFile(path, dictionary.bytes);

    measureLoadAndFloors(window, path, dictionary, repeats.loads, figures);
    measureKeys(window, dictionary, repeats.keyWords, figures);
    measureSuggestions(window, dictionary, repeats.suggestWords, figures);
    figures.find = MeasureFind(dictionary);
    measureChanges(window, dictionary, path + QStringLiteral(".floor"), repeats.changeCycles, figures);
    for (int run = 0; run < repeats.peakMemoryRuns; ++run) {
        const ChildMemory memory = childPeakMemory(path);
        figures.peakMemory.add(memory.load);
        figures.peakMemoryChange.add(memory.change);
        figures.memoryImports.add(memory.imports);
    }
    if (QFile file(path); !file.open(QIODevice::ReadOnly) || file.readAll() != dictionary.bytes)
        giveUp(QStringLiteral("the changes did not leave %1 as it was").arg(path));
    return figures;
}

Samples MeasureEmptyPeakMemory(const QString &path, int runs)
{
    writeFile(path, {});
    Samples peaks;
    for (int run = 0; run < runs; ++run)
        peaks.add(childPeakMemory(path).load);
    return peaks;
}

int PeakMemoryChild(const QString &path)
{
    QTemporaryDir programFolder;
    if (!programFolder.isValid())
        return EXIT_FAILURE;
    frmMain window(programFolder.path());
    window.show();
    loadAndPaint(window, path);
    const qint64 afterLoad = peakResidentKiB();

    // No synthetic head word holds a digit.
    check(window.session().add(window.session().target(), QStringLiteral("bench0word"),
                               QStringLiteral("a meaning written by the benchmark")));
    paintQueued(window);
    const qint64 afterChange = peakResidentKiB();
    if (lstData(window)->selectedText() != QStringLiteral("bench0word"))
        giveUp(QStringLiteral("the word added to %1 is not selected").arg(path));
    check(window.session().remove(window.session().target(lstData(window)->selectedPosition())));

    // What the window holds, not its peak while it writes: each undo step
    // is to cost what its import added, not copies of the file.
    constexpr int Imports = 3;
    for (int import = 0; import < Imports; ++import) {
        NewEntries added;
        for (int entry = 0; entry < 100; ++entry)
            added.entries.append(QByteArray("bench") + QByteArray::number(import * 100 + entry) + "import",
                                 "a meaning imported by the benchmark");
        check(window.session().importEntries(window.session().target(), added, QStringLiteral("bench")));
    }
    paintQueued(window);
    const qint64 afterImports = residentKiB("VmRSS");
    for (int import = 0; import < Imports; ++import)
        check(window.session().undo());

    std::printf("%lld %lld %lld\n", static_cast<long long>(afterLoad), static_cast<long long>(afterChange),
                static_cast<long long>(afterImports));
    return EXIT_SUCCESS;
}

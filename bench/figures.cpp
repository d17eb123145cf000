#include "figures.h"

#include "dictionary.h"
#include "frmmain.h"
#include "wordlist.h"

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

namespace {

[[noreturn]] void giveUp(const QString &why)
{
    throw BenchFailure{why};
}

void check(const StoreStatus &status)
{
    if (!status.ok())
        giveUp(QStringLiteral("%1: %2").arg(status.path, status.reason));
}

// Counts the paints of the widget it watches.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *watched) { watched->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Runs what the window queued, its paint among it, as the event loop would;
// the word list's paint is forced only when none was queued.
void paintQueued(frmMain &window)
{
    PaintCounter counter(window.lstData->viewport());
    QCoreApplication::processEvents();
    if (counter.paints == 0)
        window.lstData->viewport()->repaint();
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

void measureLoadAndRead(frmMain &window, const QString &path, const SyntheticDictionary &dictionary,
                        int runs, SizeFigures &figures)
{
    // The first load warms the page cache and the allocator.
    loadAndPaint(window, path);
    if (window.lstData->count() != qsizetype(dictionary.headWords.size()))
        giveUp(QStringLiteral("%1 loaded %2 words, not %3")
                   .arg(path).arg(window.lstData->count()).arg(dictionary.headWords.size()));
    // Taken in rounds, so both see the same state of the machine. The list
    // shares the table's lines, so each block begins with an untimed run:
    // after it every timed load and every timed read lets go of one old
    // table, as a load in use does.
    constexpr int Rounds = 5;
    for (int round = 0; round < Rounds; ++round) {
        loadAndPaint(window, path);
        for (int run = 0; run < runs / Rounds; ++run) {
            QElapsedTimer timer;
            timer.start();
            loadAndPaint(window, path);
            figures.load.add(elapsedMs(timer));
        }
        check(ReadDictionaryFile(path));
        for (int run = 0; run < runs / Rounds; ++run) {
            QElapsedTimer timer;
            timer.start();
            check(ReadDictionaryFile(path));
            figures.floorRead.add(elapsedMs(timer));
        }
    }
    // The window and the store's table agree again.
    loadAndPaint(window, path);
}

void pressKey(QLineEdit *box, QChar character)
{
    // A Latin-1 letter's key code is its upper-case character code.
    const auto key = Qt::Key(character.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Click, box, key, QString(character), Qt::NoModifier);
}

// The keystroke, then the paint that shows it, timed apart: the paint is the
// toolkit drawing what changed, as the event loop would, and costs much the
// same at any dictionary size.
void timedKey(frmMain &window, QChar character, SizeFigures &figures)
{
    QElapsedTimer timer;
    timer.start();
    pressKey(window.txtCari, character);
    figures.key.add(elapsedMs(timer));

    timer.start();
    QCoreApplication::processEvents();
    figures.keyPaint.add(elapsedMs(timer));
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
        window.txtCari->clear();
        QCoreApplication::processEvents();
        for (const QChar character : word)
            timedKey(window, character, figures);
        if (window.lstData->selectedText() != word)
            giveUp(QStringLiteral("typing \"%1\" selected \"%2\"").arg(word, window.lstData->selectedText()));
        if (!window.txtData->toPlainText().startsWith(word + QStringLiteral(" =")))
            giveUp(QStringLiteral("typing \"%1\" did not show its meaning").arg(word));

        const QChar miss = missingLetter(dictionary, word);
        if (miss.isNull())
            continue;
        timedKey(window, miss, figures);
        ++figures.keyMisses;
        if (window.lstData->selectedText() != word)
            giveUp(QStringLiteral("the miss \"%1%2\" moved the selection").arg(word, miss));
    }
    window.txtCari->clear();
}

// Each cycle adds a word, replaces it by another and removes that, so the
// file ends as it began. Each change is timed as the user waits for it: the
// rewrite, the reload, the selection, and the paint that shows them.
void measureChanges(frmMain &window, const SyntheticDictionary &dictionary, const QString &path, int cycles,
                    SizeFigures &figures)
{
    const QStringList words = AbsentWords(dictionary, 2 * cycles);
    const QString meaning = QStringLiteral("a meaning written by the benchmark");
    for (int cycle = 0; cycle < cycles; ++cycle) {
        const QString &added = words[2 * cycle];
        const QString &replacement = words[2 * cycle + 1];
        QElapsedTimer timer;

        timer.start();
        check(InsertEntry(added, meaning));
        window.LoadDictionary(path);
        const bool addedSelected = window.lstData->selectByText(added);
        paintQueued(window);
        figures.insert.add(elapsedMs(timer));
        if (!addedSelected)
            giveUp(QStringLiteral("the added word \"%1\" is not in the list").arg(added));

        timer.start();
        check(ReplaceEntry(window.lstData->selectedPosition(), replacement, meaning));
        window.LoadDictionary(path);
        const bool replacementSelected = window.lstData->selectByText(replacement);
        paintQueued(window);
        figures.replace.add(elapsedMs(timer));
        if (!replacementSelected || window.lstData->exactFind(added) >= 0)
            giveUp(QStringLiteral("\"%1\" was not replaced by \"%2\"").arg(added, replacement));

        timer.start();
        const int position = window.lstData->selectedPosition();
        check(RemoveEntry(position));
        window.LoadDictionary(path);
        (void)window.lstData->setSelectedPosition(qMin(position, window.lstData->count() - 1));
        paintQueued(window);
        figures.remove.add(elapsedMs(timer));
        if (window.lstData->exactFind(replacement) >= 0)
            giveUp(QStringLiteral("\"%1\" was not removed").arg(replacement));
    }
}

void measureFloorWrite(const QByteArray &bytes, const QString &path, int runs, SizeFigures &figures)
{
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        writeFile(path, bytes);
        figures.floorWrite.add(elapsedMs(timer));
    }
    QFile::remove(path);
}

qint64 peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// A fresh process, so the figures are this size's alone and not the largest
// the benchmark has seen: the peak after the first load, and after a second.
void measurePeakMemory(const QString &path, SizeFigures &figures)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--peak-memory"), path});
    if (!child.waitForFinished(120'000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        giveUp(QStringLiteral("the peak memory run on %1 failed").arg(path));
    const QList<QByteArray> kib = child.readAllStandardOutput().simplified().split(' ');
    bool firstOk = false;
    bool secondOk = false;
    const double first = kib.value(0).toDouble(&firstOk);
    const double second = kib.value(1).toDouble(&secondOk);
    if (!firstOk || !secondOk || first <= 0)
        giveUp(QStringLiteral("the peak memory run on %1 printed no figures").arg(path));
    figures.peakMemory.add(first * 1024 / 1e6);
    figures.peakMemoryReload.add(second * 1024 / 1e6);
}

} // namespace

SizeFigures MeasureSize(frmMain &window, const SyntheticDictionary &dictionary, const QString &path,
                        const Repeats &repeats)
{
    SizeFigures figures;
    figures.entries = qsizetype(dictionary.headWords.size());
    figures.fileBytes = dictionary.bytes.size();
    writeFile(path, dictionary.bytes);

    measureLoadAndRead(window, path, dictionary, repeats.loads, figures);
    measureKeys(window, dictionary, repeats.keyWords, figures);
    measureChanges(window, dictionary, path, repeats.changeCycles, figures);
    measureFloorWrite(dictionary.bytes, path + QStringLiteral(".floor"), repeats.writes, figures);
    if (QFile file(path); !file.open(QIODevice::ReadOnly) || file.readAll() != dictionary.bytes)
        giveUp(QStringLiteral("the change cycles did not leave %1 as it was").arg(path));
    for (int run = 0; run < repeats.peakMemoryRuns; ++run)
        measurePeakMemory(path, figures);
    return figures;
}

int PeakMemoryChild(const QString &path)
{
    QTemporaryDir programFolder;
    if (!programFolder.isValid())
        return EXIT_FAILURE;
    frmMain window(programFolder.path());
    window.show();
    loadAndPaint(window, path);
    if (DictLines.isEmpty())
        return EXIT_FAILURE;
    const qint64 afterLoad = peakResidentKiB();
    loadAndPaint(window, path);
    std::printf("%lld %lld\n", static_cast<long long>(afterLoad), static_cast<long long>(peakResidentKiB()));
    return EXIT_SUCCESS;
}

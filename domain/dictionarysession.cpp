#include "domain/dictionarysession.h"

#include "store/windows1252.h"

namespace {

template<typename... Ts>
struct Overloaded : Ts...
{
    using Ts::operator()...;
};
// Clang 16, which clang-tidy parses with, deduces no aggregate's template
// arguments by itself.
template<typename... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// The entry in view after a line's splice: the line put, else the one
// before the line taken out.
qsizetype shownAfter(qsizetype removeAt, qsizetype insertAt)
{
    return insertAt >= 0 ? insertAt : removeAt - 1;
}

} // namespace

void DictionarySession::setCurrent(qsizetype position)
{
    if (position < -1 || position >= lines().size() || position == currentPosition)
        return;
    currentPosition = position;
    emit currentChanged(position);
}

Result<> DictionarySession::open(const QString &path)
{
    undoSteps.clear();
    redoSteps.clear();
    Result<> read = file.ReadDictionaryFile(path);
    unread = read ? std::nullopt : std::optional(read.error());
    showChange(0);
    return read;
}

void DictionarySession::showChange(qsizetype position)
{
    ++generation;
    currentPosition = -1;
    emit tableChanged();
    // The first entry, then the one to show, as after every load.
    setCurrent(0);
    setCurrent(position);
}

// Carries out storeChange, which gives the position of the line it wrote (-1
// when none), and shows that line or else the entry at showAfter.
template<typename StoreChange>
Result<qsizetype> DictionarySession::change(StoreChange storeChange, qsizetype showAfter)
{
    Result<qsizetype> written = storeChange();
    if (!written) {
        // The positions on screen name other lines now: read what is there.
        // A read that fails is kept as readFailure(), which the window tells.
        if (written.error().changedElsewhere())
            (void)open(path());
        return written;
    }
    showChange(*written >= 0 ? *written : showAfter);
    return written;
}

Result<> DictionarySession::refusedUnlessHeld(const EntryTarget &target) const
{
    if (holds(target))
        return {};
    return FailOutdated(target.path,
                        QStringLiteral("the dictionary was read again, changed or switched since the "
                                       "command was given"));
}

// The file's bytes when a rewrite would tidy them, for an undo to give back;
// empty when the file holds the table's own bytes.
Result<QByteArray> DictionarySession::untidyBytes() const
{
    if (!file.isUntidy())
        return QByteArray();
    return file.ReadFileBytes();
}

Result<> DictionarySession::remove(const EntryTarget &entry)
{
    return changeRecorded(entry, false, {}, {});
}

Result<> DictionarySession::add(const EntryTarget &dictionary, const QString &word, const QString &meaning)
{
    return changeRecorded({dictionary.path, dictionary.generation, -1}, true, word, meaning);
}

Result<> DictionarySession::replace(const EntryTarget &entry, const QString &word, const QString &meaning)
{
    return changeRecorded(entry, true, word, meaning);
}

// Takes out the target's line (none when it names none) and, when adds, adds
// word TAB meaning; remembers how to take it back.
Result<> DictionarySession::changeRecorded(const EntryTarget &target, bool adds, const QString &word,
                                           const QString &meaning)
{
    if (Result<> held = refusedUnlessHeld(target); !held)
        return held;
    const qsizetype removeAt = target.position;
    const bool removes = removeAt >= 0 && removeAt < lines().size();
    const QByteArray removed = removes ? lines().lineBytes(removeAt).toByteArray() : QByteArray();
    // Kept so that undo can give back the very bytes; the change's own check
    // makes sure the file still holds them when it writes.
    Result<QByteArray> untidyBefore = untidyBytes();
    if (!untidyBefore)
        return std::unexpected(untidyBefore.error());

    // Nothing selected: a delete writes every entry back and shows the first.
    const Result<qsizetype> written = adds ? change([&] { return file.ReplaceEntry(removeAt, word, meaning); }, -1)
                                           : change([&] { return file.RemoveEntry(removeAt); }, removeAt - 1);
    if (!written)
        return std::unexpected(written.error());
    if (!removes && !adds)
        return {};

    const QByteArray added = adds ? lines().lineBytes(*written).toByteArray() : QByteArray();
    const qsizetype from = removes ? removeAt : -1;
    const QString what = !removes ? tr("tambah \"%1\"").arg(word)
        : adds                    ? tr("perbaiki \"%1\"").arg(word)
                                  : tr("hapus \"%1\"").arg(HeadWord(DecodeWindows1252(removed)).toString());
    const LineSplice back {*written, from, removed};
    const Splice backward = untidyBefore->isEmpty()
        ? Splice(back)
        : Splice(WholeFile {*untidyBefore, shownAfter(back.removeAt, back.insertAt)});
    undoSteps.push_back({LineSplice {from, *written, added}, backward, what});
    redoSteps.clear();
    return {};
}

Result<> DictionarySession::importEntries(const EntryTarget &dictionary, const NewEntries &added, const QString &source)
{
    if (Result<> held = refusedUnlessHeld(dictionary); !held)
        return held;
    if (added.entries.isEmpty()) {
        showChange(0);
        return {};
    }
    // Only a file that held more than its lines needs its bytes kept whole.
    Result<QByteArray> untidyBefore = untidyBytes();
    if (!untidyBefore)
        return std::unexpected(untidyBefore.error());
    QList<qsizetype> positions;
    const Result<qsizetype> written = change(
        [&]() -> Result<qsizetype> {
            Result<QList<qsizetype>> inserted = file.InsertEntries(added.entries);
            if (!inserted)
                return std::unexpected(inserted.error());
            positions = *std::move(inserted);
            return -1;
        },
        0);
    if (!written)
        return std::unexpected(written.error());
    const ImportedLines imported {added.entries, positions, true};
    const Splice back = untidyBefore->isEmpty() ? Splice(ImportedLines {added.entries, positions, false})
                                                : Splice(WholeFile {*untidyBefore});
    undoSteps.push_back({imported, back, tr("impor %1").arg(source)});
    redoSteps.clear();
    return {};
}

Result<> DictionarySession::apply(const Splice &splice)
{
    const Overloaded store {
        [this](const LineSplice &line) { return file.SpliceLine(line.removeAt, line.insertAt, line.line); },
        [this](const WholeFile &whole) -> Result<qsizetype> {
            if (Result<> restored = file.RestoreFile(whole.bytes); !restored)
                return std::unexpected(restored.error());
            return -1;
        },
        [this](const ImportedLines &imported) -> Result<qsizetype> {
            const Result<> written =
                imported.put ? file.PutLines(imported.lines, imported.positions) : file.RemoveLines(imported.positions);
            if (!written)
                return std::unexpected(written.error());
            return -1;
        },
    };
    // After an import's lines, the first entry is shown.
    const qsizetype showAfter =
        std::visit(Overloaded {
                       [](const LineSplice &line) { return shownAfter(line.removeAt, line.insertAt); },
                       [](const WholeFile &whole) { return whole.shown; },
                       [](const ImportedLines &) { return qsizetype(0); },
                   },
                   splice);
    const Result<qsizetype> written = change([&] { return std::visit(store, splice); }, showAfter);
    if (!written)
        return std::unexpected(written.error());
    return {};
}

Result<> DictionarySession::undo()
{
    return walk(undoSteps, redoSteps, &Step::backward);
}

Result<> DictionarySession::redo()
{
    return walk(redoSteps, undoSteps, &Step::forward);
}

// Applies the latest step of from, then moves it to to; a step whose write
// fails stays where it was.
Result<> DictionarySession::walk(std::vector<Step> &from, std::vector<Step> &to, Splice Step::*splice)
{
    if (from.empty())
        return {};
    const Step step = from.back();
    // A conflict has read the file again and emptied both.
    if (Result<> applied = apply(step.*splice); !applied)
        return applied;
    from.pop_back();
    to.push_back(step);
    return {};
}

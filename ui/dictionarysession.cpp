#include "dictionarysession.h"

#include "windows1252.h"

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
        if (written.error().changedElsewhere())
            (void)open(path());
        return written;
    }
    showChange(*written >= 0 ? *written : showAfter);
    return written;
}

Result<> DictionarySession::remove(qsizetype position)
{
    return changeRecorded(position, false, {}, {});
}

Result<> DictionarySession::add(const QString &word, const QString &meaning)
{
    return changeRecorded(-1, true, word, meaning);
}

Result<> DictionarySession::replace(qsizetype position, const QString &word, const QString &meaning)
{
    return changeRecorded(position, true, word, meaning);
}

// Takes out the line at removeAt (none when it names none) and, when adds,
// adds word TAB meaning; remembers how to take it back.
Result<> DictionarySession::changeRecorded(qsizetype removeAt, bool adds, const QString &word, const QString &meaning)
{
    const bool removes = removeAt >= 0 && removeAt < lines().size();
    const QByteArray removed = removes ? lines().lineBytes(removeAt).toByteArray() : QByteArray();
    // Kept so that undo can give back the very bytes; the change's own check
    // makes sure the file still holds them when it writes.
    QByteArray untidyBefore;
    if (file.isUntidy()) {
        Result<QByteArray> bytes = file.ReadFileBytes();
        if (!bytes)
            return std::unexpected(bytes.error());
        untidyBefore = *std::move(bytes);
    }

    // Nothing selected: a delete writes every entry back and shows the first.
    const Result<qsizetype> written = adds
        ? change([&] { return file.ReplaceEntry(removeAt, word, meaning); }, -1)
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
    undoSteps.push_back({{from, *written, added, {}}, {*written, from, removed, untidyBefore}, what});
    redoSteps.clear();
    return {};
}

Result<> DictionarySession::importEntries(const NewEntries &added, const QString &source)
{
    if (added.entries.isEmpty()) {
        showChange(0);
        return {};
    }
    // What an undo gives back: the table's own bytes, unless the file held
    // more than its lines.
    QByteArray before;
    if (file.isUntidy()) {
        Result<QByteArray> bytes = file.ReadFileBytes();
        if (!bytes)
            return std::unexpected(bytes.error());
        before = *std::move(bytes);
    } else {
        before = lines().bytes().toByteArray();
    }
    const Result<qsizetype> written = change(
        [&]() -> Result<qsizetype> {
            if (Result<> inserted = file.InsertEntries(added.entries); !inserted)
                return std::unexpected(inserted.error());
            return -1;
        },
        0);
    if (!written)
        return std::unexpected(written.error());
    // A rewrite leaves the file tidy: its bytes are the table's.
    undoSteps.push_back({{-1, -1, {}, lines().bytes().toByteArray()}, {-1, -1, {}, before}, tr("impor %1").arg(source)});
    redoSteps.clear();
    return {};
}

Result<> DictionarySession::apply(const Splice &splice)
{
    const Result<qsizetype> written = change(
        [&]() -> Result<qsizetype> {
            if (splice.restoresFile()) {
                if (Result<> restored = file.RestoreFile(splice.file); !restored)
                    return std::unexpected(restored.error());
                return -1;
            }
            return file.SpliceLine(splice.removeAt, splice.insertAt, splice.line);
        },
        splice.insertAt >= 0 ? splice.insertAt : splice.removeAt - 1);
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

#include "import/entrycollector.h"

#include <QVarLengthArray>

namespace {

void appendNew(QStringList &to, const QStringList &from)
{
    for (const QString &item : from) {
        if (!item.isEmpty() && !to.contains(item))
            to.append(item);
    }
}

// Whether a line TextLines gave is already what JoinMeaning makes of it
// alone: distinct translations, each after ", ", no brackets or semicolons.
bool joinsAsIs(QStringView line)
{
    QVarLengthArray<QStringView, 8> parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= line.size(); ++i) {
        const QChar c = i < line.size() ? line[i] : QChar(u',');
        if (c == u'(' || c == u'[' || c == u';')
            return false;
        if (c != u',')
            continue;
        if (i == start || line[i - 1] == u' ')
            return false;
        const QStringView part = line.sliced(start, i - start);
        if (std::find(parts.cbegin(), parts.cend(), part) != parts.cend())
            return false;
        parts.append(part);
        if (i < line.size() && (i + 2 >= line.size() || line[i + 1] != u' '))
            return false;
        start = i + 2;
    }
    return true;
}

} // namespace

EntryCollector::EntryCollector(bool withTranslations)
    : withTranslations(withTranslations)
{ }

void EntryCollector::reserve(qsizetype records)
{
    gathered.reserve(records);
}

EntryCollector::Gathered &EntryCollector::find(const QString &word, bool &found)
{
    const QString key = ImportHeadWord(word);
    if (inOrder) {
        found = false;
        if (gathered.isEmpty() || gathered.constLast().word < key)
            return gathered.emplace_back(Gathered {key, {}, {}, {}, false});
        // The first head word out of order: from here on each is looked up.
        inOrder = false;
        byWord.reserve(gathered.capacity());
        for (qsizetype i = 0; i < gathered.size(); ++i)
            byWord.insert(gathered[i].word, i);
    }
    const auto at = byWord.constFind(key);
    found = at != byWord.cend();
    if (found)
        return gathered[at.value()];
    byWord.insert(key, gathered.size());
    return gathered.emplace_back(Gathered {key, {}, {}, {}, false});
}

void EntryCollector::split(Gathered &entry)
{
    if (entry.split)
        return;
    if (!entry.lines.isEmpty()) {
        appendNew(entry.translations, SplitTranslations(entry.lines.first()));
        appendNew(entry.senses, entry.lines.mid(1));
    }
    entry.lines.clear();
    entry.split = true;
}

void EntryCollector::add(const QString &word, const QStringList &translations, const QStringList &senses)
{
    bool found = false;
    Gathered &entry = find(word, found);
    split(entry);
    appendNew(entry.translations, translations);
    appendNew(entry.senses, senses);
}

void EntryCollector::addLines(const QString &word, const QStringList &lines)
{
    bool found = false;
    Gathered &entry = find(word, found);
    if (!found) {
        entry.lines = lines;
        return;
    }
    split(entry);
    if (!lines.isEmpty()) {
        appendNew(entry.translations, SplitTranslations(lines.first()));
        appendNew(entry.senses, lines.mid(1));
    }
}

QList<SourceEntry> EntryCollector::take()
{
    byWord.clear();
    inOrder = true;
    QList<SourceEntry> entries;
    entries.reserve(gathered.size());
    for (Gathered &g : gathered) {
        if (!withTranslations && !g.split && g.lines.size() <= 1 && joinsAsIs(g.lines.value(0))) {
            entries.append({std::move(g.word), g.lines.value(0), {}});
        } else {
            split(g);
            entries.append({std::move(g.word), JoinMeaning(g.translations, g.senses),
                            withTranslations ? std::move(g.translations) : QStringList()});
        }
        g = {};
    }
    gathered.clear();
    return entries;
}

QString ImportHeadWord(const QString &word)
{
    return Simplified(word).toLower();
}

QString Simplified(QString text)
{
    const QStringView view = text;
    const qsizetype last = view.size() - 1;
    for (qsizetype i = 0; i <= last; ++i) {
        const QChar c = view[i];
        // Below U+1680 only these are white space besides the controls.
        if (c.unicode() > u' ' && c.unicode() < 0x1680 && c.unicode() != 0x85 && c.unicode() != 0xA0)
            continue;
        if (c.isSpace() && (c != u' ' || i == 0 || i == last || view[i - 1] == u' '))
            return std::move(text).simplified();
    }
    return text;
}

QStringList SplitTranslations(QStringView line)
{
    QStringList parts;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= line.size(); ++i) {
        const QChar c = i < line.size() ? line[i] : QChar(u',');
        if (c == u'(' || c == u'[')
            ++depth;
        else if ((c == u')' || c == u']') && depth > 0)
            --depth;
        else if ((c == u',' || c == u';') && (depth == 0 || i == line.size())) {
            const QString part = line.mid(start, i - start).toString().simplified();
            if (!part.isEmpty())
                parts.append(part);
            start = i + 1;
        }
    }
    return parts;
}

QStringList TextLines(QString text)
{
    if (!text.contains(u'\n')) {
        QString simple = Simplified(std::move(text));
        return simple.isEmpty() ? QStringList() : QStringList {std::move(simple)};
    }
    QStringList lines;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        const QString simple = line.toString().simplified();
        if (!simple.isEmpty())
            lines.append(simple);
    }
    return lines;
}

QString JoinMeaning(const QStringList &translations, const QStringList &senses)
{
    QStringList parts;
    if (!translations.isEmpty())
        parts.append(translations.join(QStringLiteral(", ")));
    for (const QString &sense : senses) {
        if (!parts.contains(sense))
            parts.append(sense);
    }
    return parts.join(QStringLiteral("; "));
}

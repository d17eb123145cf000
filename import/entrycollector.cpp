#include "entrycollector.h"

namespace {

void appendNew(QStringList &to, const QStringList &from)
{
    for (const QString &item : from) {
        if (!item.isEmpty() && !to.contains(item))
            to.append(item);
    }
}

} // namespace

void EntryCollector::add(const QString &word, const QStringList &translations, const QStringList &senses)
{
    const QString key = word.simplified().toLower();
    const auto found = byWord.constFind(key);
    if (found == byWord.cend()) {
        byWord.insert(key, gathered.size());
        gathered.append({word, {}, {}});
    }
    Gathered &entry = gathered[byWord.value(key)];
    appendNew(entry.translations, translations);
    appendNew(entry.senses, senses);
}

QList<SourceEntry> EntryCollector::take()
{
    QList<SourceEntry> entries;
    entries.reserve(gathered.size());
    for (Gathered &g : gathered)
        entries.append({std::move(g.word), JoinMeaning(g.translations, g.senses), std::move(g.translations)});
    gathered.clear();
    byWord.clear();
    return entries;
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

QStringList TextLines(QStringView text)
{
    QStringList lines;
    for (const QStringView line : text.split(u'\n')) {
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

#include "wordforms/irregularforms.h"

#include <QByteArrayView>
#include <QFile>

#include <algorithm>
#include <cstring>

namespace {

// Nouns first, then verbs, adjectives and adverbs: "better" is "good" before
// it is "well".
constexpr const char *exceptionFiles[] = {"noun.exc", "verb.exc", "adj.exc", "adv.exc"};

// A line's fields: the form, then its bases.
QList<QByteArrayView> fieldsOf(QByteArrayView line)
{
    QList<QByteArrayView> fields;
    while (!line.isEmpty()) {
        const qsizetype space = line.indexOf(' ');
        const QByteArrayView field = space < 0 ? line : line.first(space);
        line = space < 0 ? QByteArrayView() : line.sliced(space + 1);
        if (!field.isEmpty())
            fields.append(field);
    }
    return fields;
}

QByteArrayView formOf(QByteArrayView line)
{
    const QList<QByteArrayView> fields = fieldsOf(line);
    return fields.isEmpty() ? QByteArrayView() : fields.first();
}

// Byte order, as the files are sorted.
int compareBytes(QByteArrayView a, QByteArrayView b)
{
    const qsizetype length = qMin(a.size(), b.size());
    const int common = length > 0 ? std::memcmp(a.data(), b.data(), size_t(length)) : 0;
    return common != 0 ? common : int(a.size() > b.size()) - int(a.size() < b.size());
}

// Words of several parts are joined by '_' in the files.
QString wordOf(QByteArrayView bytes)
{
    return QString::fromUtf8(bytes).replace(u'_', u' ');
}

} // namespace

QByteArrayView IrregularForms::ExceptionFile::line(qsizetype index) const
{
    const auto [start, end] = lines[index];
    return QByteArrayView(bytes).sliced(start, end - start);
}

IrregularForms IrregularForms::fromFolder(const QString &folder)
{
    IrregularForms forms;
    for (const char *name : exceptionFiles) {
        QFile opened(folder + u'/' + QLatin1StringView(name));
        if (!opened.open(QIODevice::ReadOnly))
            continue;
        ExceptionFile file {opened.readAll(), {}, true};
        QByteArrayView previousForm;
        for (qsizetype start = 0; start < file.bytes.size();) {
            qsizetype end = file.bytes.indexOf('\n', start);
            const qsizetype next = end < 0 ? file.bytes.size() : end + 1;
            end = end < 0 ? file.bytes.size() : end;
            if (end > start && file.bytes[end - 1] == '\r')
                --end;
            file.lines.append({start, end});
            const QList<QByteArrayView> fields = fieldsOf(file.line(file.lines.size() - 1));
            // A base that is the form itself ("acer acer") tells nothing.
            forms.anyBase = forms.anyBase
                || std::any_of(fields.cbegin() + qMin(1, fields.size()), fields.cend(),
                               [&](QByteArrayView base) { return base != fields.first(); });
            // A line without a form, such as an empty one, is out of order
            // anywhere but first.
            const QByteArrayView form = fields.isEmpty() ? QByteArrayView() : fields.first();
            file.sortedByForm = file.sortedByForm && compareBytes(previousForm, form) <= 0;
            previousForm = form;
            start = next;
        }
        forms.files.append(std::move(file));
    }
    return forms;
}

QString IrregularForms::installedFolder()
{
    return QStringLiteral("/usr/share/wordnet");
}

QList<qsizetype> IrregularForms::linesOf(const ExceptionFile &file, QByteArrayView form) const
{
    QList<qsizetype> found;
    qsizetype first = 0;
    qsizetype last = file.lines.size();
    if (file.sortedByForm) {
        const auto formAt = [&file](qsizetype index) { return formOf(file.line(index)); };
        qsizetype low = 0;
        qsizetype high = last;
        while (low < high) {
            const qsizetype middle = low + (high - low) / 2;
            if (compareBytes(formAt(middle), form) < 0)
                low = middle + 1;
            else
                high = middle;
        }
        first = low;
        while (low < last && formAt(low) == form)
            ++low;
        last = low;
    }
    for (qsizetype index = first; index < last; ++index) {
        if (formOf(file.line(index)) == form)
            found.append(index);
    }
    return found;
}

QStringList IrregularForms::baseFormsOf(QStringView form) const
{
    // The files join a word's parts by '_', so no form holds one.
    if (form.isEmpty() || form.contains(u'_'))
        return {};
    QByteArray key = form.toUtf8();
    key.replace(' ', '_');
    QStringList bases;
    for (const ExceptionFile &file : files) {
        for (const qsizetype index : linesOf(file, key)) {
            const QList<QByteArrayView> fields = fieldsOf(file.line(index));
            for (qsizetype field = 1; field < fields.size(); ++field) {
                const QString base = wordOf(fields[field]);
                if (fields[field] != key && !bases.contains(base))
                    bases.append(base);
            }
        }
    }
    return bases;
}

QHash<QString, QStringList> IrregularForms::formsByBase() const
{
    // Each form once, with its bases in file order, as baseFormsOf gives them.
    QStringList formsInOrder;
    QHash<QString, QStringList> basesOf;
    for (const ExceptionFile &file : files) {
        for (qsizetype index = 0; index < file.lines.size(); ++index) {
            const QList<QByteArrayView> fields = fieldsOf(file.line(index));
            if (fields.isEmpty())
                continue;
            const QString form = wordOf(fields.first());
            for (qsizetype field = 1; field < fields.size(); ++field) {
                const QString base = wordOf(fields[field]);
                if (base == form)
                    continue;
                QStringList &bases = basesOf[form];
                if (bases.isEmpty())
                    formsInOrder.append(form);
                if (!bases.contains(base))
                    bases.append(base);
            }
        }
    }
    QHash<QString, QStringList> forms;
    for (const QString &form : formsInOrder) {
        for (const QString &base : basesOf.value(form))
            forms[base].append(form);
    }
    return forms;
}

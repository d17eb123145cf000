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
    return QByteArrayView(bytes).sliced(lines[index].start, lines[index].end - lines[index].start);
}

QByteArrayView IrregularForms::ExceptionFile::form(qsizetype index) const
{
    return QByteArrayView(bytes).sliced(lines[index].formStart, lines[index].formEnd - lines[index].formStart);
}

IrregularForms IrregularForms::fromFolder(const QString &folder)
{
    IrregularForms forms;
    for (const char *name : exceptionFiles) {
        QFile opened(folder + u'/' + QLatin1StringView(name));
        if (!opened.open(QIODevice::ReadOnly))
            continue;
        ExceptionFile file {opened.readAll(), {}, true};
        const QByteArrayView bytes = file.bytes;
        QByteArrayView previousForm;
        for (qsizetype start = 0; start < bytes.size();) {
            qsizetype end = bytes.indexOf('\n', start);
            const qsizetype next = end < 0 ? bytes.size() : end + 1;
            end = end < 0 ? bytes.size() : end;
            if (end > start && bytes[end - 1] == '\r')
                --end;
            qsizetype formStart = start;
            while (formStart < end && bytes[formStart] == ' ')
                ++formStart;
            qsizetype formEnd = bytes.indexOf(' ', formStart);
            formEnd = formEnd < 0 || formEnd > end ? end : formEnd;
            file.lines.append({start, end, formStart, formEnd});
            const QByteArrayView form = bytes.sliced(formStart, formEnd - formStart);
            // A base that is the form itself ("acer acer") tells nothing.
            if (!forms.anyBase) {
                const QList<QByteArrayView> fields = fieldsOf(bytes.sliced(formEnd, end - formEnd));
                forms.anyBase =
                    std::any_of(fields.cbegin(), fields.cend(), [&](QByteArrayView base) { return base != form; });
            }
            // A line without a form, such as an empty one, is out of order
            // anywhere but first.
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
        qsizetype low = 0;
        qsizetype high = last;
        while (low < high) {
            const qsizetype middle = low + (high - low) / 2;
            if (compareBytes(file.form(middle), form) < 0)
                low = middle + 1;
            else
                high = middle;
        }
        first = low;
        while (low < last && file.form(low) == form)
            ++low;
        last = low;
    }
    for (qsizetype index = first; index < last; ++index) {
        if (file.form(index) == form)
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

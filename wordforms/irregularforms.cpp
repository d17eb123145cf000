#include "wordforms/irregularforms.h"

#include <QByteArrayView>
#include <QFile>

// Nouns first, then verbs, adjectives and adverbs: "better" is "good" before
// it is "well".
static constexpr const char *exceptionFiles[] = {"noun.exc", "verb.exc", "adj.exc", "adv.exc"};

// Words of several parts are joined by '_' in the files.
static QString wordOf(QByteArrayView bytes)
{
    return QString::fromUtf8(bytes).replace(u'_', u' ');
}

// Adds one line: a form, then its bases. A base that is the form itself
// ("acer acer") tells nothing and is left out.
static void addLine(QHash<QString, QStringList> &bases, QByteArrayView line)
{
    QString form;
    QStringList *formBases = nullptr;
    while (!line.isEmpty()) {
        const qsizetype space = line.indexOf(' ');
        const QByteArrayView field = space < 0 ? line : line.first(space);
        line = space < 0 ? QByteArrayView() : line.sliced(space + 1);
        if (field.isEmpty())
            continue;
        if (form.isEmpty()) {
            form = wordOf(field);
            continue;
        }
        const QString base = wordOf(field);
        if (base == form)
            continue;
        if (!formBases)
            formBases = &bases[form];
        if (!formBases->contains(base))
            formBases->append(base);
    }
}

IrregularForms IrregularForms::fromFolder(const QString &folder)
{
    IrregularForms forms;
    forms.bases.reserve(6000);
    for (const char *name : exceptionFiles) {
        QFile file(folder + u'/' + QLatin1StringView(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        QByteArrayView rest = bytes;
        while (!rest.isEmpty()) {
            const qsizetype end = rest.indexOf('\n');
            QByteArrayView line = end < 0 ? rest : rest.first(end);
            rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
            if (line.endsWith('\r'))
                line.chop(1);
            addLine(forms.bases, line);
        }
    }
    return forms;
}

QString IrregularForms::installedFolder()
{
    return QStringLiteral("/usr/share/wordnet");
}

QStringList IrregularForms::baseFormsOf(QStringView form) const
{
    return bases.value(form.toString());
}

QHash<QString, QStringList> IrregularForms::formsByBase() const
{
    QHash<QString, QStringList> forms;
    for (auto it = bases.cbegin(); it != bases.cend(); ++it) {
        for (const QString &base : it.value())
            forms[base].append(it.key());
    }
    return forms;
}

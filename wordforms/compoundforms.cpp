#include "wordforms/compoundforms.h"

#include <QStringList>

#include <algorithm>

namespace {

// Prefixes written with a hyphen before any word, in either language.
const QStringList HyphenatedPrefixes {
    QStringLiteral("anti"), QStringLiteral("antar"), QStringLiteral("co"),   QStringLiteral("counter"),
    QStringLiteral("ex"),   QStringLiteral("inter"), QStringLiteral("mid"),  QStringLiteral("multi"),
    QStringLiteral("non"),  QStringLiteral("pasca"), QStringLiteral("post"), QStringLiteral("pra"),
    QStringLiteral("pre"),  QStringLiteral("pro"),   QStringLiteral("semi"),
};

// Prefixes Indonesian writes solid ("pascapanen", "antarnegara"). What
// follows must be long enough to be a root of its own: "nonton" is no "ton".
const QStringList SolidPrefixes {QStringLiteral("antar"), QStringLiteral("anti"), QStringLiteral("non"),
                                 QStringLiteral("pasca"), QStringLiteral("pra")};
constexpr qsizetype ShortestRestAfterPrefix = 4;
constexpr qsizetype ShortestPiece = 3;

class Forms
{
public:
    explicit Forms(const PieceForms &formsOf)
        : formsOf(formsOf)
    { }

    // parts, or where it is empty the piece's own.
    void add(QStringView piece, const QString &parts)
    {
        for (const BaseForm &form : formsOf(piece)) {
            if (std::none_of(found.cbegin(), found.cend(), [&form](const BaseForm &f) { return f.word == form.word; }))
                found.append({form.word, parts.isEmpty() ? form.parts : parts});
        }
    }

    QList<BaseForm> found;

private:
    const PieceForms &formsOf;
};

} // namespace

QList<BaseForm> CompoundBaseForms(QStringView word, Language language, const PieceForms &formsOf)
{
    Forms forms(formsOf);
    QStringList pieces;
    for (const QStringView piece : word.split(u'-', Qt::SkipEmptyParts))
        pieces.append(piece.toString());
    if (pieces.size() >= 2) {
        forms.add(pieces.join(u' '), QString());
        forms.add(pieces.join(QString()), QString());
        const bool prefixed = HyphenatedPrefixes.contains(pieces.first());
        if (prefixed) {
            const QString rest = pieces.sliced(1).join(u'-');
            forms.add(rest, pieces.first() + QStringLiteral("- · ") + pieces.sliced(1).join(QStringLiteral(" · ")));
        }
        // A piece of a letter or two is more likely a syllable of a name than
        // a word: "Ki-moon" is not the moon.
        const QString parts = pieces.join(QStringLiteral(" · "));
        for (qsizetype i = prefixed ? 1 : 0; i < pieces.size() && pieces[i].size() >= ShortestPiece; ++i)
            forms.add(pieces[i], parts);
        return forms.found;
    }
    if (language != Language::Indonesian)
        return {};
    for (const QString &prefix : SolidPrefixes) {
        if (word.startsWith(prefix) && word.size() - prefix.size() >= ShortestRestAfterPrefix)
            forms.add(word.sliced(prefix.size()),
                      prefix + QStringLiteral("- · ") + word.sliced(prefix.size()).toString());
    }
    return forms.found;
}

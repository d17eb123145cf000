#pragma once

#include "domain/direction.h"
#include "wordforms/irregularforms.h"
#include "wordforms/lookupword.h"
#include "wordforms/relatedwords.h"
#include "wordforms/wordcheck.h"

#include <array>
#include <future>
#include <memory>
#include <optional>

class LineTable;

// The language data a look-up reads, each read at its first use and kept:
// the irregular English forms, the word checks of both languages (read on a
// thread of their own), and the related words of each language. The window,
// its hint and the hand-over ask the same one, so they give one answer.
class LookUpService
{
public:
    /// Starts reading the word checks, so that the first question that
    /// needs them seldom waits.
    void prepare();

    const IrregularForms &irregularFormsOf(Language language);
    const WordChecks &wordChecks();
    const RelatedWords &relatedWordsOf(Language language);

    /// table searched as a dictionary of direction.
    SearchedDictionary searched(const LineTable &table, Direction direction);

    /// LookUpWord over shown, a table of direction, and then over the other
    /// direction's file otherFile, read only for this and not searched when
    /// it cannot be read.
    LookedUp lookUp(const LineTable &shown, Direction direction, const QString &otherFile, QStringView text);

private:
    std::optional<IrregularForms> irregular;
    std::shared_future<WordChecks> checks;
    std::array<std::unique_ptr<RelatedWords>, 2> related;
};

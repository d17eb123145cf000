#include "wordforms/spellingsearch.h"

#include "wordforms/lookupword.h"
#include "wordforms/spelling.h"

#include <chrono>

namespace {

// Longer than most pauses between two letters typed in a run.
constexpr std::chrono::milliseconds TypingPause {150};

} // namespace

SpellingSearch::SpellingSearch(QObject *parent)
    : QObject(parent)
{ }

SpellingSearch::~SpellingSearch()
{
    if (!worker.joinable())
        return;
    {
        const std::lock_guard lock(mutex);
        quitting = true;
        stop = true;
    }
    wake.notify_one();
    worker.join();
}

void SpellingSearch::request(const LineTable &table, Language language, const IrregularForms &irregular,
                             const QString &word, qsizetype limit)
{
    {
        const std::lock_guard lock(mutex);
        pending = Request {table, language, irregular, word, limit, ++latest};
        stop = true;
    }
    // Started at the first request: a start-up never waits for it.
    if (!worker.joinable())
        worker = std::thread(&SpellingSearch::work, this);
    wake.notify_one();
}

void SpellingSearch::cancel()
{
    const std::lock_guard lock(mutex);
    pending.reset();
    ++latest;
    stop = true;
}

void SpellingSearch::work()
{
    for (;;) {
        Request request;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return quitting || pending; });
            if (quitting)
                return;
            request = std::move(*pending);
            pending.reset();
            stop = false;
        }
        // The head words near it come first, at once; the language's
        // corrections, tens of milliseconds later, may then reorder them.
        const QList<qsizetype> near = SpellingSuggestions(request.table, request.word, request.limit, &stop);
        answer(request, near);
        // While the user is still typing, the next letter comes before the
        // corrections of this word would: wait for it a moment first.
        {
            std::unique_lock lock(mutex);
            if (wake.wait_for(lock, TypingPause, [this] { return quitting || pending.has_value(); }))
                continue;
        }
        if (!checks)
            checks.emplace(WordCheck::installed(Language::English), WordCheck::installed(Language::Indonesian));
        const SearchedDictionary dictionary {request.table, request.language, request.irregular,
                                             checks->of(request.language)};
        QList<qsizetype> positions;
        for (const Offer &offer : WithPositions(CorrectedOffers(dictionary, request.word, request.limit), request.table,
                                                near, request.limit))
            positions.append(offer.position);
        if (positions != near)
            answer(request, positions);
    }
}

// Emitted on the object's own thread; a newer request made meanwhile drops
// the answer there.
void SpellingSearch::answer(const Request &request, const QList<qsizetype> &positions)
{
    if (request.number != latest)
        return;
    QMetaObject::invokeMethod(
        this,
        [this, number = request.number, word = request.word, positions] {
            if (number == latest)
                emit found(word, positions);
        },
        Qt::QueuedConnection);
}

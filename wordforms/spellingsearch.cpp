#include "spellingsearch.h"

#include "lookupword.h"

SpellingSearch::SpellingSearch(QObject *parent)
    : QObject(parent)
{
}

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
        if (!checks)
            checks.emplace(WordCheck::installed(Language::English), WordCheck::installed(Language::Indonesian));
        const SearchedDictionary dictionary {request.table, request.language, request.irregular,
                                             checks->of(request.language)};
        QList<qsizetype> positions;
        for (const Offer &offer : MisspeltOffers(dictionary, request.word, request.limit, &stop))
            positions.append(offer.position);
        if (request.number != latest)
            continue;
        // Emitted on the object's own thread; a newer request made meanwhile
        // drops this answer there.
        QMetaObject::invokeMethod(
            this,
            [this, number = request.number, word = request.word, positions] {
                if (number == latest)
                    emit found(word, positions);
            },
            Qt::QueuedConnection);
    }
}

#pragma once

#include "store/linetable.h"
#include "wordforms/irregularforms.h"
#include "wordforms/wordcheck.h"
#include "wordforms/wordfinder.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

// Looks for spelling suggestions on a thread of its own, so that a keystroke
// never waits for the language's corrections or a scan of the whole
// dictionary. Only the latest request counts: a new one stops the one
// running, and only its answer is given.
class SpellingSearch : public QObject
{
    Q_OBJECT

public:
    explicit SpellingSearch(QObject *parent = nullptr);
    ~SpellingSearch() override;

    /// Looks in a copy of table, which shares its bytes, whose head words are
    /// of language, with a copy of irregular, which shares its lists.
    void request(const LineTable &table, Language language, const IrregularForms &irregular, const QString &word,
                 qsizetype limit);
    /// Drops the request in hand; no answer comes for it.
    void cancel();

signals:
    /// The suggestions for word, in the table as it was requested with: the
    /// head words near it at once, and again, reordered, when the language's
    /// corrections lead elsewhere.
    void found(const QString &word, const QList<qsizetype> &positions);

private:
    struct Request
    {
        LineTable table;
        Language language = Language::English;
        IrregularForms irregular;
        QString word;
        qsizetype limit = 0;
        quint64 number = 0;
    };

    void work();
    void answer(const Request &request, const QList<qsizetype> &positions);

    std::mutex mutex;
    std::condition_variable wake;
    std::optional<Request> pending;
    bool quitting = false;
    // The number of the latest request; answers to older ones are dropped.
    std::atomic<quint64> latest {0};
    std::atomic<bool> stop {false};
    std::thread worker;
    // The worker's own: a check answers one thread at a time.
    std::optional<WordChecks> checks;
};

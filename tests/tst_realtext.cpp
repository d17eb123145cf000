#include "fixture.h"
#include "programrun.h"
#include "store/linetable.h"

#include <QDir>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <memory>

// How well the real program serves a reader looking up words as they stand
// in news and encyclopedic text: words judged by hand against the starter
// dictionaries (tests/data/realtext/README.md), and slips of them.

// The targets, in percent.
constexpr double MostMisleading = 2.0;
constexpr double LeastRightEntry = 96.0;
constexpr double LeastMisspellingsInTopThree = 95.0;

// Each run takes about a tenth of a second; two at once keep both cores busy.
constexpr int RunsAtOnce = 2;

namespace {

struct JudgedWord
{
    QString word;
    QStringList rightEntries;
};

struct Misspelling
{
    QString typed;
    QString intended;
};

struct Language
{
    QString code;
    QString direction;
    QList<JudgedWord> words;
    QList<Misspelling> misspellings;
};

struct Figure
{
    int count = 0;
    int of = 0;
    double percent() const { return of ? 100.0 * count / of : 0.0; }
    QString text() const { return QStringLiteral("%1% (%2 of %3)").arg(percent(), 0, 'f', 1).arg(count).arg(of); }
};

// The two columns of the lines that are not comments; the second may be empty.
QList<QStringList> rowsOf(const QString &path)
{
    QList<QStringList> rows;
    const QString text = QString::fromUtf8(readBytes(path));
    for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'#'))
            continue;
        rows += line.split(u'\t');
    }
    return rows;
}

Language languageOf(const QString &code, const QString &direction)
{
    Language language {code, direction, {}, {}};
    const QDir folder(REALTEXT_FOLDER);
    for (const QStringList &row : rowsOf(folder.filePath(code + ".tsv")))
        language.words += JudgedWord {row.value(0), row.value(1).split(u'|', Qt::SkipEmptyParts)};
    for (const QStringList &row : rowsOf(folder.filePath(code + "-misspelt.tsv")))
        language.misspellings += Misspelling {row.value(0), row.value(1)};
    return language;
}

QString starterPath(const QString &direction)
{
    return QDir(STARTER_FOLDER).filePath(direction + ".kvx");
}

// The program, each argument list once, RunsAtOnce at a time; the results in
// the order asked.
QList<ProgramRun> runAll(const QList<QStringList> &argumentLists, const QProcessEnvironment &environment)
{
    QList<ProgramRun> runs(argumentLists.size());
    std::deque<std::pair<qsizetype, std::unique_ptr<QProcess>>> running;
    qsizetype next = 0;
    while (next < argumentLists.size() || !running.empty()) {
        while (next < argumentLists.size() && running.size() < size_t(RunsAtOnce)) {
            auto process = std::make_unique<QProcess>();
            process->setProcessEnvironment(environment);
            process->start(PROGRAM, argumentLists[next]);
            running.emplace_back(next++, std::move(process));
        }
        auto &[at, process] = running.front();
        // The others go on meanwhile; the oldest is the likeliest to be done.
        if (process->waitForFinished(30000) && process->exitStatus() == QProcess::NormalExit)
            runs[at].exitCode = process->exitCode();
        else
            process->kill();
        runs[at].out = process->readAllStandardOutput();
        runs[at].err = process->readAllStandardError();
        if (runs[at].exitCode < 0)
            process->waitForFinished(5000);
        running.pop_front();
    }
    return runs;
}

QString firstLine(const QByteArray &out)
{
    return QString::fromUtf8(out.left(out.indexOf('\n'))).trimmed();
}

bool among(const QString &word, const QStringList &words)
{
    return words.contains(word, Qt::CaseInsensitive);
}

} // namespace

class TestRealText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void listsAreJudgedAgainstTheStarter_data();
    void listsAreJudgedAgainstTheStarter();
    void fewAnswersMislead_data();
    void fewAnswersMislead();
    void rightEntriesAreReached_data();
    void rightEntriesAreReached();
    void misspellingsOfferTheWordMeant_data();
    void misspellingsOfferTheWordMeant();

private:
    void addLanguageColumn();
    const Language &language() const;
    const QList<ProgramRun> &lookups(const Language &language);

    QTemporaryDir home;
    QProcessEnvironment environment;
    QMap<QString, Language> languages;
    QHash<QString, QList<ProgramRun>> lookupRuns;
    // Per language, the figures as the slots found them, for the summary.
    QMap<QString, QMap<int, QString>> figures;
};

void TestRealText::initTestCase()
{
    // The judgements hold for the starters built with FreeDict's entries;
    // the hand-written ones alone lack most of their head words.
    for (const QString direction : {"id-en", "en-id"}) {
        if (LineTable::fromFileBytes(readBytes(starterPath(direction))).size() < 10000)
            QSKIP("The starter dictionaries are too small for the judged lists");
    }
    QVERIFY(home.isValid());
    environment = withoutDisplay();
    // The user's own dictionaries and settings stay out of it.
    for (const char *name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
        environment.insert(QString::fromLatin1(name), home.path());
    languages.insert("id", languageOf("id", "id-en"));
    languages.insert("en", languageOf("en", "en-id"));
}

void TestRealText::cleanupTestCase()
{
    static const QStringList Names = {"misleading", "right entry", "misspellings top-3"};
    for (const QString code : {"id", "en"}) {
        QStringList parts;
        const QMap<int, QString> found = figures.value(code);
        for (auto figure = found.cbegin(); figure != found.cend(); ++figure)
            parts += Names[figure.key()] + u' ' + figure.value();
        if (!parts.isEmpty())
            qInfo("%s: %s", qPrintable(code), qPrintable(parts.join(u", ")));
    }
}

void TestRealText::addLanguageColumn()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("Indonesian") << "id";
    QTest::newRow("English") << "en";
}

const Language &TestRealText::language() const
{
    QFETCH(QString, code);
    return *languages.find(code);
}

const QList<ProgramRun> &TestRealText::lookups(const Language &language)
{
    auto found = lookupRuns.find(language.code);
    if (found == lookupRuns.end()) {
        QList<QStringList> argumentLists;
        for (const JudgedWord &judged : language.words)
            argumentLists += QStringList {"--lookup",         judged.word,    "--direction",
                                          language.direction, "--dictionary", starterPath(language.direction)};
        found = lookupRuns.insert(language.code, runAll(argumentLists, environment));
    }
    return *found;
}

void TestRealText::listsAreJudgedAgainstTheStarter_data()
{
    addLanguageColumn();
}

// A right entry the starter has lost would count every answer for its word
// as misleading, and a truncated list would measure little.
void TestRealText::listsAreJudgedAgainstTheStarter()
{
    const Language &language = this->language();
    const LineTable starter = LineTable::fromFileBytes(readBytes(starterPath(language.direction)));

    QVERIFY2(language.words.size() >= 350, qPrintable(QString::number(language.words.size())));
    QVERIFY2(language.misspellings.size() >= 40, qPrintable(QString::number(language.misspellings.size())));
    QSet<QString> seen;
    for (const JudgedWord &judged : language.words) {
        QVERIFY2(!judged.word.isEmpty() && !judged.word.contains(u' '), qPrintable(judged.word));
        QVERIFY2(!seen.contains(judged.word.toCaseFolded()), qPrintable("twice in the list: " + judged.word));
        seen.insert(judged.word.toCaseFolded());
        for (const QString &entry : judged.rightEntries)
            QVERIFY2(starter.findExact(entry) >= 0, qPrintable(judged.word + " → " + entry + " is no head word"));
    }
    for (const Misspelling &slip : language.misspellings) {
        QVERIFY2(starter.findExact(slip.intended) >= 0, qPrintable(slip.intended + " is no head word"));
        QVERIFY2(starter.findExact(slip.typed) < 0, qPrintable(slip.typed + " is a head word"));
    }
}

void TestRealText::fewAnswersMislead_data()
{
    addLanguageColumn();
}

void TestRealText::fewAnswersMislead()
{
    const Language &language = this->language();
    const QList<ProgramRun> &runs = lookups(language);

    Figure misleading {0, int(language.words.size())};
    QStringList misled;
    QStringList failed;
    for (qsizetype i = 0; i < language.words.size(); ++i) {
        const JudgedWord &judged = language.words[i];
        const ProgramRun &run = runs[i];
        if (run.exitCode != 0 && run.exitCode != 1) {
            failed += QStringLiteral("%1 (exit %2: %3)")
                          .arg(judged.word)
                          .arg(run.exitCode)
                          .arg(QString::fromUtf8(run.err).trimmed());
            continue;
        }
        const QString answer = firstLine(run.out);
        if (run.exitCode == 0 && !among(answer, judged.rightEntries)) {
            ++misleading.count;
            misled += QStringLiteral("%1 → %2 [%3]")
                          .arg(judged.word, answer,
                               judged.rightEntries.isEmpty() ? QStringLiteral("none") : judged.rightEntries.join(u'|'));
        }
    }
    figures[language.code][0] = misleading.text();
    qInfo("%s: misleading %s", qPrintable(language.code), qPrintable(misleading.text()));
    if (!misled.isEmpty())
        qInfo("%s misleading answers: %s", qPrintable(language.code), qPrintable(misled.join(u"; ")));

    QVERIFY2(failed.isEmpty(), qPrintable(failed.join(u"; ")));
    QVERIFY2(
        misleading.percent() <= MostMisleading,
        qPrintable(QStringLiteral("%1 misleading, at most %2% wanted").arg(misleading.text()).arg(MostMisleading)));
}

void TestRealText::rightEntriesAreReached_data()
{
    addLanguageColumn();
}

void TestRealText::rightEntriesAreReached()
{
    const Language &language = this->language();
    const QList<ProgramRun> &runs = lookups(language);

    Figure reached;
    QStringList missed;
    for (qsizetype i = 0; i < language.words.size(); ++i) {
        const JudgedWord &judged = language.words[i];
        if (judged.rightEntries.isEmpty())
            continue;
        ++reached.of;
        const QString answer = runs[i].exitCode == 0 ? firstLine(runs[i].out) : QString();
        if (runs[i].exitCode == 0 && among(answer, judged.rightEntries))
            ++reached.count;
        else
            missed += QStringLiteral("%1 → %2 [%3]")
                          .arg(judged.word, answer.isEmpty() ? QStringLiteral("not found") : answer,
                               judged.rightEntries.join(u'|'));
    }
    figures[language.code][1] = reached.text();
    qInfo("%s: right entry %s", qPrintable(language.code), qPrintable(reached.text()));
    if (!missed.isEmpty())
        qInfo("%s right entries missed: %s", qPrintable(language.code), qPrintable(missed.join(u"; ")));

    QVERIFY2(reached.percent() >= LeastRightEntry,
             qPrintable(QStringLiteral("%1 reached, at least %2% wanted").arg(reached.text()).arg(LeastRightEntry)));
}

void TestRealText::misspellingsOfferTheWordMeant_data()
{
    addLanguageColumn();
}

void TestRealText::misspellingsOfferTheWordMeant()
{
    const Language &language = this->language();
    QList<QStringList> argumentLists;
    for (const Misspelling &slip : language.misspellings)
        argumentLists += QStringList {"--suggest",        slip.typed,     "--direction",
                                      language.direction, "--dictionary", starterPath(language.direction)};
    const QList<ProgramRun> runs = runAll(argumentLists, environment);

    Figure inTopThree {0, int(language.misspellings.size())};
    QStringList missed;
    for (qsizetype i = 0; i < language.misspellings.size(); ++i) {
        const Misspelling &slip = language.misspellings[i];
        const QStringList offered = QString::fromUtf8(runs[i].out).split(u'\n', Qt::SkipEmptyParts).mid(0, 3);
        if (runs[i].exitCode == 0 && among(slip.intended, offered)) {
            ++inTopThree.count;
            continue;
        }
        QString given = offered.join(u", ");
        if (runs[i].exitCode != 0)
            given = QStringLiteral("exit %1").arg(runs[i].exitCode);
        else if (offered.isEmpty())
            given = QStringLiteral("nothing offered");
        missed += QStringLiteral("%1 → %2 (%3)").arg(slip.typed, slip.intended, given);
    }
    figures[language.code][2] = inTopThree.text();
    qInfo("%s: misspellings top-3 %s", qPrintable(language.code), qPrintable(inTopThree.text()));
    if (!missed.isEmpty())
        qInfo("%s misspellings not in the top three: %s", qPrintable(language.code), qPrintable(missed.join(u"; ")));

    QVERIFY2(inTopThree.percent() >= LeastMisspellingsInTopThree,
             qPrintable(QStringLiteral("%1 in the top three, at least %2% wanted")
                            .arg(inTopThree.text())
                            .arg(LeastMisspellingsInTopThree)));
}

QTEST_GUILESS_MAIN(TestRealText)
#include "tst_realtext.moc"

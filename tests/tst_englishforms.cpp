#include "store/linetable.h"
#include "wordforms/englishforms.h"
#include "wordforms/irregularforms.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

// The head words a word as it stands in an English text leads to: the
// irregular forms of the word list's exception files, then the regular
// endings taken off, only ever head words of the dictionary.
class TestEnglishForms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsTheExceptionFiles_data();
    void readsTheExceptionFiles();
    void findsFormsInSortedFilesByHalving_data();
    void findsFormsInSortedFilesByHalving();
    void missingFilesGiveFewerForms();
    void offersHeadWordsBestFirst_data();
    void offersHeadWordsBestFirst();
    void asksAboutEachCandidateOnce_data();
    void asksAboutEachCandidateOnce();
    void reachesTheBaseOfWordsInText();

private:
    QTemporaryDir exceptions;
};

// Forms from each of the four files; "better" in two of them, "acer" its
// own base, a word of two parts, a CR LF line and a last line without its
// line end.
static const char *const exceptionFiles[][2] = {
    {"noun.exc", "children child\nwomen woman\nleaves leaf leave\nlives life\nacer acer\n"},
    {"verb.exc", "went go\nleft leave\ndying die\r\nmilitated_against militate_against\n"},
    {"adj.exc", "better good well\nbest good"},
    {"adv.exc", "better well\nbest well\n"},
};

static void writeFile(const QString &path, QByteArrayView bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), bytes.size()) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

static const QSet<QString> headWords = {
    u"go"_qs,        u"child"_qs, u"woman"_qs,   u"leaf"_qs,    u"leave"_qs, u"life"_qs,   u"live"_qs, u"good"_qs,
    u"well"_qs,      u"die"_qs,   u"acer"_qs,    u"cat"_qs,     u"box"_qs,   u"church"_qs, u"quiz"_qs, u"bus"_qs,
    u"study"_qs,     u"wife"_qs,  u"fireman"_qs, u"tie"_qs,     u"news"_qs,  u"new"_qs,    u"stop"_qs, u"run"_qs,
    u"hope"_qs,      u"hop"_qs,   u"sing"_qs,    u"singe"_qs,   u"bathe"_qs, u"bath"_qs,   u"use"_qs,  u"us"_qs,
    u"add"_qs,       u"ad"_qs,    u"agree"_qs,   u"panic"_qs,   u"big"_qs,   u"nice"_qs,   u"fine"_qs, u"fin"_qs,
    u"happy"_qs,     u"easy"_qs,  u"quick"_qs,   u"gentle"_qs,  u"true"_qs,  u"whole"_qs,  u"full"_qs, u"basic"_qs,
    u"real"_qs,      u"dog"_qs,   u"boss"_qs,    u"student"_qs, u"a"_qs,     u"be"_qs,     u"sh"_qs,   u"apple"_qs,
    u"bacterium"_qs, u"is"_qs,    u"we"_qs,      u"will"_qs,    u"do"_qs,    u"kind"_qs,
};

static bool isFixtureHeadWord(QStringView word)
{
    return headWords.contains(word.toString());
}

// A row's expected forms as "word|parts", best first.
static QStringList written(const QList<BaseForm> &forms)
{
    QStringList lines;
    for (const BaseForm &form : forms)
        lines << form.word + u'|' + form.parts;
    return lines;
}

void TestEnglishForms::initTestCase()
{
    QVERIFY(exceptions.isValid());
    for (const auto &[name, text] : exceptionFiles)
        writeFile(exceptions.filePath(QLatin1StringView(name)), text);
}

void TestEnglishForms::readsTheExceptionFiles_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("bases");

    QTest::newRow("noun") << u"children"_qs << QStringList {u"child"_qs};
    QTest::newRow("verb") << u"went"_qs << QStringList {u"go"_qs};
    QTest::newRow("two bases in file order") << u"leaves"_qs << QStringList {u"leaf"_qs, u"leave"_qs};
    QTest::newRow("two files, each base once") << u"better"_qs << QStringList {u"good"_qs, u"well"_qs};
    QTest::newRow("last line without its line end") << u"best"_qs << QStringList {u"good"_qs, u"well"_qs};
    QTest::newRow("line ending in CR LF") << u"dying"_qs << QStringList {u"die"_qs};
    QTest::newRow("two words") << u"militated against"_qs << QStringList {u"militate against"_qs};
    QTest::newRow("its own base") << u"acer"_qs << QStringList {};
    QTest::newRow("regular") << u"walked"_qs << QStringList {};
}

void TestEnglishForms::readsTheExceptionFiles()
{
    QFETCH(QString, form);
    QFETCH(QStringList, bases);
    QCOMPARE(IrregularForms::fromFolder(exceptions.path()).baseFormsOf(form), bases);
}

void TestEnglishForms::findsFormsInSortedFilesByHalving_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("bases");

    QTest::newRow("the first line") << u"aardwolves"_qs << QStringList {u"aardwolf"_qs};
    QTest::newRow("the last line") << u"zoa"_qs << QStringList {u"zoon"_qs};
    QTest::newRow("a form on two lines") << u"leaves"_qs << QStringList {u"leaf"_qs, u"leave"_qs};
    QTest::newRow("the start of a form") << u"leave"_qs << QStringList {};
    QTest::newRow("a base") << u"child"_qs << QStringList {};
    QTest::newRow("before the first") << u"a"_qs << QStringList {};
    QTest::newRow("after the last") << u"zzz"_qs << QStringList {};
    QTest::newRow("two words") << u"ice skated"_qs << QStringList {u"ice skate"_qs};
    QTest::newRow("written with the files' join") << u"ice_skated"_qs << QStringList {};
    QTest::newRow("a file out of order by an empty line") << u"went"_qs << QStringList {u"go"_qs};
}

// The shipped files are sorted by form, and searched by halving.
void TestEnglishForms::findsFormsInSortedFilesByHalving()
{
    QFETCH(QString, form);
    QFETCH(QStringList, bases);

    QTemporaryDir sorted;
    QVERIFY(sorted.isValid());
    writeFile(sorted.filePath(u"noun.exc"_qs),
              "aardwolves aardwolf\nacer acer\nchildren child\nice_skated ice_skate\n"
              "leaves leaf\nleaves leave\nlives life\nwomen woman\nzoa zoon\n");
    writeFile(sorted.filePath(u"verb.exc"_qs), "ate eat\n\nwent go\n");
    QCOMPARE(IrregularForms::fromFolder(sorted.path()).baseFormsOf(form), bases);
}

void TestEnglishForms::missingFilesGiveFewerForms()
{
    const IrregularForms none = IrregularForms::fromFolder(exceptions.filePath(u"nowhere"_qs));
    QVERIFY(none.isEmpty());
    // The regular rules work on without them.
    QCOMPARE(written(EnglishBaseForms(u"running", none, isFixtureHeadWord)), QStringList {u"run|run · -ing"_qs});
    QCOMPARE(written(EnglishBaseForms(u"went", none, isFixtureHeadWord)), QStringList {});

    QTemporaryDir verbsOnly;
    QVERIFY(verbsOnly.isValid());
    writeFile(verbsOnly.filePath(u"verb.exc"_qs), "went go\n");
    const IrregularForms verbs = IrregularForms::fromFolder(verbsOnly.path());
    QCOMPARE(verbs.baseFormsOf(u"went"), QStringList {u"go"_qs});
    QCOMPARE(verbs.baseFormsOf(u"children"), QStringList {});
}

void TestEnglishForms::offersHeadWordsBestFirst_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("forms");

    // Irregular forms, which have no parts, before the regular rules.
    QTest::newRow("irregular") << u"went"_qs << QStringList {u"go|"_qs};
    QTest::newRow("irregular, two files") << u"better"_qs << QStringList {u"good|"_qs, u"well|"_qs};
    QTest::newRow("irregular, then -s") << u"lives"_qs << QStringList {u"life|"_qs, u"live|live · -s"_qs};
    QTest::newRow("irregular and -s agree, once") << u"leaves"_qs << QStringList {u"leaf|"_qs, u"leave|"_qs};

    // Plurals and third persons.
    QTest::newRow("-s") << u"cats"_qs << QStringList {u"cat|cat · -s"_qs};
    QTest::newRow("-xes") << u"boxes"_qs << QStringList {u"box|box · -es"_qs};
    QTest::newRow("-ches") << u"churches"_qs << QStringList {u"church|church · -es"_qs};
    QTest::newRow("-ses") << u"buses"_qs << QStringList {u"bus|bus · -es"_qs};
    QTest::newRow("-zzes") << u"quizzes"_qs << QStringList {u"quiz|quiz · -es"_qs};
    QTest::newRow("-ies") << u"studies"_qs << QStringList {u"study|study · -ies"_qs};
    QTest::newRow("-ies of -ie") << u"ties"_qs << QStringList {u"tie|tie · -s"_qs};
    QTest::newRow("-ves") << u"wives"_qs << QStringList {u"wife|wife · -ves"_qs};
    QTest::newRow("-men") << u"firemen"_qs << QStringList {u"fireman|fireman · -men"_qs};
    QTest::newRow("-a of -um") << u"bacteria"_qs << QStringList {u"bacterium|bacterium · -a"_qs};

    // Past and present participles: doubled consonants, a dropped e, and
    // which of "hope" and "hop" a form is built on.
    QTest::newRow("-ed, doubled") << u"stopped"_qs << QStringList {u"stop|stop · -ed"_qs};
    QTest::newRow("-ing, doubled") << u"running"_qs << QStringList {u"run|run · -ing"_qs};
    QTest::newRow("-ing, double of the stem") << u"added"_qs << QStringList {u"add|add · -ed"_qs, u"ad|ad · -ed"_qs};
    QTest::newRow("-ing, dropped e") << u"hoping"_qs << QStringList {u"hope|hope · -ing"_qs, u"hop|hop · -ing"_qs};
    QTest::newRow("-ing, doubled, not hope") << u"hopping"_qs << QStringList {u"hop|hop · -ing"_qs};
    QTest::newRow("-ing, two-letter stem") << u"using"_qs << QStringList {u"use|use · -ing"_qs, u"us|us · -ing"_qs};
    QTest::newRow("-ing, no e dropped") << u"singing"_qs
                                        << QStringList {u"sing|sing · -ing"_qs, u"singe|singe · -ing"_qs};
    QTest::newRow("-ing, -the") << u"bathing"_qs << QStringList {u"bathe|bathe · -ing"_qs, u"bath|bath · -ing"_qs};
    QTest::newRow("-ying") << u"tying"_qs << QStringList {u"tie|tie · -ing"_qs};
    QTest::newRow("-ed of -ee") << u"agreed"_qs << QStringList {u"agree|agree · -ed"_qs};
    QTest::newRow("-ied") << u"studied"_qs << QStringList {u"study|study · -ied"_qs};
    QTest::newRow("-cked") << u"panicked"_qs << QStringList {u"panic|panic · -ed"_qs};

    // Comparatives and superlatives.
    QTest::newRow("-er, doubled") << u"bigger"_qs << QStringList {u"big|big · -er"_qs};
    QTest::newRow("-er, dropped e") << u"nicer"_qs << QStringList {u"nice|nice · -er"_qs};
    QTest::newRow("-er, fine before fin") << u"finer"_qs << QStringList {u"fine|fine · -er"_qs, u"fin|fin · -er"_qs};
    QTest::newRow("-ier") << u"happier"_qs << QStringList {u"happy|happy · -ier"_qs};
    QTest::newRow("-iest") << u"easiest"_qs << QStringList {u"easy|easy · -iest"_qs};

    // Adverbs.
    QTest::newRow("-ly") << u"quickly"_qs << QStringList {u"quick|quick · -ly"_qs};
    QTest::newRow("-ily") << u"happily"_qs << QStringList {u"happy|happy · -ly"_qs};
    QTest::newRow("-ly of -le") << u"gently"_qs << QStringList {u"gentle|gentle · -ly"_qs};
    QTest::newRow("-ly of -ue") << u"truly"_qs << QStringList {u"true|true · -ly"_qs};
    QTest::newRow("-ly of -le, l kept") << u"wholly"_qs << QStringList {u"whole|whole · -ly"_qs};
    QTest::newRow("-ly of -ll") << u"fully"_qs << QStringList {u"full|full · -ly"_qs};
    QTest::newRow("-ally") << u"basically"_qs << QStringList {u"basic|basic · -ally"_qs};
    QTest::newRow("-ly of -al") << u"really"_qs << QStringList {u"real|real · -ly"_qs};

    // Possessives, then what the owner is built on.
    QTest::newRow("'s") << u"dog's"_qs << QStringList {u"dog|dog · 's"_qs};
    QTest::newRow("'s after s") << u"boss's"_qs << QStringList {u"boss|boss · 's"_qs};
    QTest::newRow("s'") << u"students'"_qs << QStringList {u"student|student · -s · '"_qs};
    QTest::newRow("'s of an irregular plural") << u"children's"_qs << QStringList {u"child|children · 's"_qs};
    QTest::newRow("only an ending") << u"'s"_qs << QStringList {};
    QTest::newRow("typographic apostrophe") << u"women\u2019s"_qs << QStringList {u"woman|women · \u2019s"_qs};

    // A clitic leans on the word before it; -ness names its quality.
    QTest::newRow("n't") << u"isn't"_qs << QStringList {u"is|is · n't"_qs};
    QTest::newRow("'re with a typographic apostrophe") << u"we\u2019re"_qs << QStringList {u"we|we · \u2019re"_qs};
    QTest::newRow("won't") << u"won't"_qs << QStringList {u"will|will · n't"_qs};
    QTest::newRow("n't, then -es") << u"doesn't"_qs << QStringList {u"do|do · -es · n't"_qs};
    QTest::newRow("a clitic alone") << u"'ll"_qs << QStringList {};
    QTest::newRow("-ness") << u"kindness"_qs << QStringList {u"kind|kind · -ness"_qs};
    QTest::newRow("-iness") << u"happiness"_qs << QStringList {u"happy|happy · -ness"_qs};
    QTest::newRow("un-") << u"unhappy"_qs << QStringList {u"happy|un- · happy"_qs};
    QTest::newRow("un-, then -ed") << u"unstopped"_qs << QStringList {u"stop|un- · stop · -ed"_qs};
    QTest::newRow("un-, then -ly") << u"unquickly"_qs << QStringList {u"quick|un- · quick · -ly"_qs};
    QTest::newRow("un- too short to take off") << u"unbig"_qs << QStringList {};

    // Never the word itself, and nothing that is no head word.
    QTest::newRow("itself a head word") << u"news"_qs << QStringList {u"new|new · -s"_qs};
    QTest::newRow("its own irregular base") << u"acer"_qs << QStringList {};
    QTest::newRow("base no head word") << u"walked"_qs << QStringList {};
    QTest::newRow("one letter left") << u"as"_qs << QStringList {};
    QTest::newRow("b and e left") << u"bed"_qs << QStringList {};
    QTest::newRow("no vowel left") << u"shed"_qs << QStringList {};
    QTest::newRow("doubled before -ly") << u"apply"_qs << QStringList {};
    QTest::newRow("empty") << QString() << QStringList {};
}

void TestEnglishForms::offersHeadWordsBestFirst()
{
    QFETCH(QString, word);
    QFETCH(QStringList, forms);
    const IrregularForms irregular = IrregularForms::fromFolder(exceptions.path());
    QCOMPARE(written(EnglishBaseForms(word, irregular, isFixtureHeadWord)), forms);
}

void TestEnglishForms::asksAboutEachCandidateOnce_data()
{
    QTest::addColumn<QString>("word");
    for (const char *word : {"leaves", "quizzes", "panicked", "children's", "students'", "basically", "easiest"})
        QTest::newRow(word) << QString::fromLatin1(word);
}

// It runs at every key pressed, so it asks about a few candidates only.
void TestEnglishForms::asksAboutEachCandidateOnce()
{
    QFETCH(QString, word);
    const IrregularForms irregular = IrregularForms::fromFolder(exceptions.path());
    QStringList asked;
    EnglishBaseForms(word, irregular, [&asked](QStringView candidate) {
        asked << candidate.toString();
        return isFixtureHeadWord(candidate);
    });
    QVERIFY2(!asked.contains(word), qPrintable(asked.join(u' ')));
    QCOMPARE(QSet<QString>(asked.cbegin(), asked.cend()).size(), asked.size());
    QVERIFY2(asked.size() <= 16, qPrintable(asked.join(u' ')));
}

// Words as they stand in running text, each with the head words it may be
// built on: the first form offered must be one of them for nearly all that
// the starter dictionary holds a head word of.
void TestEnglishForms::reachesTheBaseOfWordsInText()
{
    if (!QDir(IrregularForms::installedFolder()).exists())
        QSKIP("the word list's exception files are not installed");
    QFile starter(QStringLiteral(STARTER_FOLDER "/en-id.kvx"));
    QVERIFY2(starter.open(QIODevice::ReadOnly), qPrintable(starter.fileName()));
    const LineTable table = LineTable::fromFileBytes(starter.readAll());
    if (table.size() < 10000)
        QSKIP("the starter dictionary is too small to show the reach");
    const IsHeadWord isHeadWord = [&table](QStringView word) { return table.findExact(word) >= 0; };
    const IrregularForms irregular = IrregularForms::fromFolder(IrregularForms::installedFolder());

    QFile list(QStringLiteral(REACH_LIST));
    QVERIFY2(list.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(list.fileName()));
    qsizetype counted = 0;
    QStringList misses;
    while (!list.atEnd()) {
        const QString line = QString::fromUtf8(list.readLine()).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(u'\t');
        QCOMPARE(fields.size(), 2);
        const QStringList acceptable = fields[1].split(u' ', Qt::SkipEmptyParts);
        if (std::none_of(acceptable.cbegin(), acceptable.cend(), isHeadWord))
            continue;
        ++counted;
        const QList<BaseForm> forms = EnglishBaseForms(fields[0], irregular, isHeadWord);
        if (forms.isEmpty())
            misses << fields[0] + u" (none)"_qs;
        else if (!acceptable.contains(forms.first().word))
            misses << fields[0] + u" ("_qs + forms.first().word + u')';
    }
    QVERIFY(counted > 0);
    const double reach = 100.0 * double(counted - misses.size()) / double(counted);
    qInfo("reached %lld of %lld words (%.1f%%); missed: %s", qlonglong(counted - misses.size()), qlonglong(counted),
          reach, qPrintable(misses.join(u", ")));
    QVERIFY(reach >= 97.0);
}

QTEST_GUILESS_MAIN(TestEnglishForms)
#include "tst_englishforms.moc"

/*
 * Tests IndonesianBaseForms, which takes a word as written in a text and a predicate saying
 * whether a string is a head word, and returns candidate head words with the affixes around them.
 * Table rows over a small fixed head-word set check which candidates come back and in what order.
 * They also check the parts string shown for a chosen candidate and that the predicate is called
 * at most 40 times for long words. A last case measures, over a list of real words, how often the
 * first candidate is an acceptable entry of the starter dictionary, and skips when that dictionary
 * is small.
 */
#include "store/linetable.h"
#include "wordforms/indonesianforms.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

// The head words an Indonesian word as it stands in a text leads to: every
// affix family and sound change over a small set of head words, the order
// they come in, and how many of a list of real running-text words reach
// their entry in the starter dictionary.
class TestIndonesianForms : public QObject
{
    Q_OBJECT

private slots:
    // Rows give a word and the full ordered list of head words expected back.
    void offersHeadWordsBestFirst_data();
    void offersHeadWordsBestFirst();
    // Rows give a word, one of its candidates, and the parts text for that candidate.
    void showsHowTheWordIsBuilt_data();
    void showsHowTheWordIsBuilt();
    // Rows give long words only, counting predicate calls.
    void asksAboutFewCandidates_data();
    void asksAboutFewCandidates();
    void reachesTheStarterDictionarysEntries();
};

namespace {

// Head words chosen so that a wrong reading finds one too: pakan beside
// makan, jar beside kejar, ikan beside beri, masa beside masak, mak for a
// di-…-an reading, membaca, berhasil and pekerja as closer forms, sebaiknya
// as what "sebaik-baiknya" is not.
const QSet<QString> HeadWords = {
    "ajar",      "ambil",  "anak",  "apa",       "baca",  "baik",   "berhasil",      "beri",  "bom",  "buku",
    "dapat",     "datang", "dia",   "didik",     "hadap", "hasil",  "hati",          "hidup", "ikan", "jar",
    "kejar",     "kerja",  "kirim", "kupu-kupu", "lihat", "main",   "mak",           "makan", "masa", "masak",
    "membaca",   "merah",  "pakan", "pekerja",   "pukul", "rambut", "rasa",          "rumah", "sapu", "sayur",
    "sebaiknya", "tahu",   "tanya", "tolong",    "tulis", "adil",   "tanggung jawab"};

// Converts the view to a QString on each call, because the set holds QString.
bool isHeadWord(QStringView word)
{
    return HeadWords.contains(word.toString());
}

// Keeps only the words, in order, so rows can compare against plain lists.
QStringList wordsOf(const QList<BaseForm> &forms)
{
    QStringList words;
    for (const BaseForm &form : forms)
        words.append(form.word);
    return words;
}

// STARTER_FOLDER is supplied by the build as the folder holding the starter dictionaries.
QString starter(const QString &name)
{
    return QDir(STARTER_FOLDER).filePath(name);
}

} // namespace

// An empty expected list means no candidate at all.
void TestIndonesianForms::offersHeadWordsBestFirst_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("expected");

    // meN- and its sound changes.
    QTest::newRow("mem- before b") << "membaca" << QStringList {"baca"};
    QTest::newRow("mem- drops p") << "memukul" << QStringList {"pukul"};
    QTest::newRow("men- drops t") << "menulis" << QStringList {"tulis"};
    QTest::newRow("meny- drops s") << "menyapu" << QStringList {"sapu"};
    QTest::newRow("meng- before a vowel") << "mengambil" << QStringList {"ambil"};
    QTest::newRow("meng- drops k") << "mengirim" << QStringList {"kirim"};
    // "bom" is one syllable, so the prefix is read as "menge-" and not "meng-".
    QTest::newRow("menge- before one syllable") << "mengebom" << QStringList {"bom"};
    QTest::newRow("me- before l") << "melihat" << QStringList {"lihat"};
    QTest::newRow("me- before r") << "merasa" << QStringList {"rasa"};
    // peN- as meN-.
    QTest::newRow("pem- before b") << "pembaca" << QStringList {"baca"};
    QTest::newRow("pem- drops p") << "pemukul" << QStringList {"pukul"};
    QTest::newRow("pen- drops t") << "penulis" << QStringList {"tulis"};
    QTest::newRow("peny- drops s") << "penyapu" << QStringList {"sapu"};
    QTest::newRow("peng- drops k") << "pengirim" << QStringList {"kirim"};
    QTest::newRow("penge- before one syllable") << "pengebom" << QStringList {"bom"};
    // The other prefixes and their short forms.
    QTest::newRow("ber-") << "bermain" << QStringList {"main"};
    QTest::newRow("be- before -er-") << "bekerja" << QStringList {"kerja"};
    QTest::newRow("bel-") << "belajar" << QStringList {"ajar"};
    QTest::newRow("be- where r merged") << "berambut" << QStringList {"rambut"};
    QTest::newRow("ter-") << "terlihat" << QStringList {"lihat"};
    QTest::newRow("te- where r merged") << "terasa" << QStringList {"rasa"};
    QTest::newRow("di-") << "dipukul" << QStringList {"pukul"};
    QTest::newRow("pe- before a consonant") << "pekerja" << QStringList {"kerja"};
    QTest::newRow("ku-") << "kubaca" << QStringList {"baca"};
    // Confixes and prefixes inside prefixes.
    QTest::newRow("ke-…-an") << "kehidupan" << QStringList {"hidup"};
    QTest::newRow("per-…-an") << "pertanyaan" << QStringList {"tanya"};
    QTest::newRow("peN-…-an") << "pendidikan" << QStringList {"didik"};
    QTest::newRow("ber-…-an") << "berhadapan" << QStringList {"hadap"};
    // "sebaiknya" is itself a head word, yet only "baik" is offered, since the word itself is
    // never a candidate.
    QTest::newRow("se-…-nya, itself a head word") << "sebaiknya" << QStringList {"baik"};
    QTest::newRow("memper-…-kan") << "mempermainkan" << QStringList {"main"};
    QTest::newRow("diper-…-i") << "diperbaiki" << QStringList {"baik"};
    QTest::newRow("meng- then ke-") << "mengetahui" << QStringList {"tahu"};
    // "mak" is a head word, yet the di-…-an reading that would give it is not offered.
    QTest::newRow("di-…-an never closes a word") << "dimakan" << QStringList {"makan"};
    QTest::newRow("ke-…-i only in ketahui") << "ketahuilah" << QStringList {"tahu"};
    // "baca" is a head word, yet ke-…-i is not read here, so nothing is found.
    QTest::newRow("ke-…-i closes no other word") << "kebacai" << QStringList {};
    // Two words written as one once affixed, and a negated root.
    QTest::newRow("a compound in a confix") << "pertanggungjawaban" << QStringList {"tanggung jawab"};
    QTest::newRow("tidak inside a confix") << "ketidakadilan" << QStringList {"adil"};
    // Particles, possessives and suffixes, outermost first.
    QTest::newRow("-lah") << "bacalah" << QStringList {"baca"};
    QTest::newRow("-kah") << "apakah" << QStringList {"apa"};
    QTest::newRow("-pun") << "diapun" << QStringList {"dia"};
    QTest::newRow("-nya") << "rumahnya" << QStringList {"rumah"};
    QTest::newRow("-ku") << "bukuku" << QStringList {"buku"};
    QTest::newRow("-mu") << "bukumu" << QStringList {"buku"};
    QTest::newRow("possessive, then particle") << "rumahnyalah" << QStringList {"rumah"};
    QTest::newRow("-an") << "makanan" << QStringList {"makan"};
    QTest::newRow("-i") << "datangi" << QStringList {"datang"};
    // "membaca" strips fewer affixes than "baca", so it comes first.
    QTest::newRow("suffix, possessive, prefix") << "membacakannya" << QStringList {"membaca", "baca"};
    // Reduplication.
    QTest::newRow("whole") << "anak-anak" << QStringList {"anak"};
    QTest::newRow("after a prefix") << "berhati-hati" << QStringList {"hati"};
    QTest::newRow("inside a confix") << "kemerah-merahan" << QStringList {"merah"};
    QTest::newRow("with a changed sound") << "sayur-mayur" << QStringList {"sayur"};
    QTest::newRow("then a possessive") << "anak-anaknya" << QStringList {"anak"};
    QTest::newRow("inside se-…-nya") << "sebaik-baiknya" << QStringList {"baik"};
    QTest::newRow("with a prefixed half") << "tolong-menolong" << QStringList {"tolong"};
    QTest::newRow("a head word said twice") << "kupu-kupunya" << QStringList {"kupu-kupu"};
    // A hyphen joining two different words is not read as reduplication, so nothing is offered.
    QTest::newRow("two words joined") << "non-aktif" << QStringList {};
    // Order: fewer affixes first, then the suffix-first reading, then the
    // letters as they stand before a dropped one given back.
    QTest::newRow("closer form first") << "membacakan" << QStringList {"membaca", "baca"};
    QTest::newRow("closer form first in a confix") << "keberhasilan" << QStringList {"berhasil", "hasil"};
    // Both readings strip one affix; "beri" (-kan) wins over "ikan" (ber-) because the suffix
    // reading comes first on a tie.
    QTest::newRow("suffix-first on a tie") << "berikan" << QStringList {"beri", "ikan"};
    // "makan" keeps the letters after "me-", while "pakan" gives back a dropped p, so "makan"
    // comes first.
    QTest::newRow("letters as they stand first") << "memakan" << QStringList {"makan", "pakan"};
    // "kejar" comes from "meng-", and "jar" from "menge-", which is tried last.
    QTest::newRow("menge- last") << "mengejar" << QStringList {"kejar", "jar"};
    // "masak" comes from -an and "masa" from -kan; the -an reading is ranked first.
    QTest::newRow("-an before a bare -kan") << "masakan" << QStringList {"masak", "masa"};
    // The confix pe-…-an gives "kerja" ahead of "pekerja" with -an alone.
    QTest::newRow("a confix before a suffix alone") << "pekerjaan" << QStringList {"kerja", "pekerja"};
    // Never the word itself, nothing from nothing.
    QTest::newRow("itself a head word") << "membaca" << QStringList {"baca"};
    QTest::newRow("a root") << "baca" << QStringList {};
    QTest::newRow("not a word") << "xqzvw" << QStringList {};
    QTest::newRow("empty") << "" << QStringList {};
    QTest::newRow("a hyphen alone") << "-" << QStringList {};
    QTest::newRow("a hyphen at the end") << "anak-" << QStringList {};
    QTest::newRow("single letters joined") << "a-b" << QStringList {};
    // A word with two hyphens gives nothing, even though "anak" is a head word.
    QTest::newRow("two hyphens") << "anak-anak-anak" << QStringList {};
    QTest::newRow("a prefix alone") << "meng" << QStringList {};
}

// Compares candidate words only; their parts are checked in showsHowTheWordIsBuilt.
void TestIndonesianForms::offersHeadWordsBestFirst()
{
    QFETCH(QString, word);
    QFETCH(QStringList, expected);
    QCOMPARE(wordsOf(IndonesianBaseForms(word, isHeadWord)), expected);
}

// Parts are joined by " · ": prefixes end in "-", suffixes start with "-", and "(ulang)" follows
// the repeated root. A given-back letter shows in the root, as in "meny- · sapu".
void TestIndonesianForms::showsHowTheWordIsBuilt_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("headWord");
    QTest::addColumn<QString>("parts");

    QTest::newRow("prefix and suffix") << "membacakan"
                                       << "baca"
                                       << "mem- · baca · -kan";
    QTest::newRow("closer form") << "membacakan"
                                 << "membaca"
                                 << "membaca · -kan";
    QTest::newRow("dropped letter given back") << "menyapu"
                                               << "sapu"
                                               << "meny- · sapu";
    QTest::newRow("two prefixes, suffixes inside out") << "mempermainkannya"
                                                       << "main"
                                                       << "mem- · per- · main · -kan · -nya";
    QTest::newRow("possessive, then particle") << "rumahnyalah"
                                               << "rumah"
                                               << "rumah · -nya · -lah";
    QTest::newRow("reduplication after a prefix") << "berhati-hati"
                                                  << "hati"
                                                  << "ber- · hati · (ulang)";
    QTest::newRow("reduplication in a confix") << "kemerah-merahan"
                                               << "merah"
                                               << "ke- · merah · (ulang) · -an";
    QTest::newRow("reduplication, then a possessive") << "anak-anaknya"
                                                      << "anak"
                                                      << "anak · (ulang) · -nya";
    QTest::newRow("a head word said twice") << "kupu-kupunya"
                                            << "kupu-kupu"
                                            << "kupu-kupu · -nya";
    QTest::newRow("changed sound") << "sayur-mayur"
                                   << "sayur"
                                   << "sayur · (ulang)";
    QTest::newRow("a negated root") << "ketidakadilan"
                                    << "adil"
                                    << "ke- · tidak · adil · -an";
    QTest::newRow("a compound") << "pertanggungjawaban"
                                << "tanggung jawab"
                                << "per- · tanggung jawab · -an";
}

// Finds the candidate by its word, not its position, since one word can have several candidates
// with different parts.
void TestIndonesianForms::showsHowTheWordIsBuilt()
{
    QFETCH(QString, word);
    QFETCH(QString, headWord);
    QFETCH(QString, parts);
    const QList<BaseForm> forms = IndonesianBaseForms(word, isHeadWord);
    const auto found =
        std::find_if(forms.begin(), forms.end(), [&](const BaseForm &form) { return form.word == headWord; });
    // On failure the message lists every word that was offered.
    QVERIFY2(found != forms.end(), qPrintable(wordsOf(forms).join(u' ')));
    QCOMPARE(found->parts, parts);
}

// It runs on every keystroke, so the head words it asks about stay few even
// for the longest words.
void TestIndonesianForms::asksAboutFewCandidates_data()
{
    // Each row is a long word, so the count covers the deepest stripping.
    QTest::addColumn<QString>("word");
    QTest::newRow("three prefixes' worth") << "mempertanggungjawabkannya";
    QTest::newRow("confix, prefix inside, possessive") << "keberhasilannyalah";
    QTest::newRow("reduplicated with affixes") << "berhati-hatilah";
    QTest::newRow("every suffix layer") << "dipersembahkannyalah";
    QTest::newRow("halves read each") << "tolong-menolongnya";
}

// The predicate always answers false, so no reading ends early and every candidate is asked about.
void TestIndonesianForms::asksAboutFewCandidates()
{
    QFETCH(QString, word);
    int asked = 0;
    IndonesianBaseForms(word, [&](QStringView) {
        ++asked;
        return false;
    });
    // A word with no reading among the head words also has the stems of its
    // two closest confix readings split into two words.
    QVERIFY2(asked <= 40, qPrintable(QString::number(asked)));
}

// Words as they stand in running text, each with the head words that would
// be a right first offer; reached when the first offer is one of them.
void TestIndonesianForms::reachesTheStarterDictionarysEntries()
{
    // Opens the Windows-1252 .kvx starter dictionary and loads all of it into a LineTable.
    QFile starterFile(starter("id-en.kvx"));
    QVERIFY2(starterFile.open(QIODevice::ReadOnly), qPrintable(starterFile.errorString()));
    const LineTable dictionary = LineTable::fromFileBytes(starterFile.readAll());
    // Below 10000 entries the measure would say little, so the test is skipped.
    if (dictionary.size() < 10000)
        QSKIP("The starter dictionary holds the hand-written entries only");
    // findExact gives a negative value when the word is absent, so ">= 0" means the entry exists.
    const auto inDictionary = [&](QStringView word) { return dictionary.findExact(word) >= 0; };

    // Each line is a word as it stands, a tab, then the acceptable head words separated by spaces.
    QFile list(QFINDTESTDATA("data/wordforms/reach-id.txt"));
    QVERIFY2(list.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(list.errorString()));
    int counted = 0;
    QStringList misses;
    while (!list.atEnd()) {
        const QString line = QString::fromUtf8(list.readLine()).trimmed();
        const QStringList fields = line.split(u'\t');
        // A line without exactly two fields fails the test, with the line shown.
        QVERIFY2(fields.size() == 2, qPrintable(line));
        const QStringList acceptable = fields[1].split(u' ', Qt::SkipEmptyParts);
        // A word none of whose acceptable head words is in the dictionary cannot be reached, so it
        // is left out of the count.
        if (std::none_of(acceptable.begin(), acceptable.end(), inDictionary))
            continue;
        ++counted;
        const QList<BaseForm> forms = IndonesianBaseForms(fields[0], inDictionary);
        // Only the first offer counts; a right word offered later is still a miss.
        if (forms.isEmpty() || !acceptable.contains(forms.first().word))
            misses.append(fields[0] + u'→' + (forms.isEmpty() ? QStringLiteral("nothing") : forms.first().word));
    }
    QVERIFY(counted > 0);
    // With 200 counted and 3 misses the reach is 98.5% and passes, while 5 misses give 97.5% and
    // fail.
    const double reach = 100.0 * double(counted - misses.size()) / counted;
    qInfo("Reached %d of %d words (%.1f%%)", int(counted - misses.size()), counted, reach);
    // Misses are printed as word→offer, with "nothing" when no candidate came back.
    if (!misses.isEmpty())
        qInfo("Missed: %s", qPrintable(misses.join(u", ")));
    QVERIFY2(reach >= 98.0, qPrintable(QString::number(reach, 'f', 1)));
}

QTEST_GUILESS_MAIN(TestIndonesianForms)
#include "tst_indonesianforms.moc"

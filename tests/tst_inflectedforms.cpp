#include "store/linetable.h"
#include "wordforms/indonesianforms.h"
#include "wordforms/inflectedforms.h"
#include "wordforms/irregularforms.h"
#include "wordforms/wordfinder.h"

#include <QFile>
#include <QTest>

// The forms an export lists for each head word, so that a reader finds
// "went" under "go": what they are, and that each leads back to its head
// word through the program's own base-form lookup.
class TestInflectedForms : public QObject
{
    Q_OBJECT

private slots:
    void formsOfAWord_data();
    void formsOfAWord();
    void noFormsForOtherThanPlainWords_data();
    void noFormsForOtherThanPlainWords();
    void irregularFormsByBase();
    void everyFormLeadsBack_data();
    void everyFormLeadsBack();
    void indonesianFormsLeadBackToTheirRoot_data();
    void indonesianFormsLeadBackToTheirRoot();
};

void TestInflectedForms::formsOfAWord_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("headWord");
    QTest::addColumn<QStringList>("among");

    const Language en = Language::English;
    const Language id = Language::Indonesian;
    QTest::newRow("walk") << en << "walk" << QStringList {"walks", "walked", "walking"};
    QTest::newRow("doubled consonant") << en << "stop" << QStringList {"stops", "stopped", "stopping"};
    QTest::newRow("not doubled in two syllables") << en << "visit" << QStringList {"visits", "visited", "visiting"};
    QTest::newRow("final e") << en << "hope" << QStringList {"hopes", "hoped", "hoping"};
    QTest::newRow("ee kept") << en << "see" << QStringList {"sees", "seeing"};
    QTest::newRow("ie") << en << "die" << QStringList {"dies", "died", "dying"};
    QTest::newRow("consonant y") << en << "carry" << QStringList {"carries", "carried", "carrying"};
    QTest::newRow("vowel y") << en << "play" << QStringList {"plays", "played", "playing"};
    QTest::newRow("sibilant") << en << "church" << QStringList {"churches"};

    QTest::newRow("suffixes") << id << "rumah"
                              << QStringList {"rumahnya", "rumahku", "rumahmu", "rumahan", "rumah-rumah"};
    QTest::newRow("mem- b") << id << "baca" << QStringList {"membaca", "membacakan", "dibaca", "pembaca", "bacaan"};
    QTest::newRow("mem- p dropped") << id << "pukul" << QStringList {"memukul", "pemukul", "dipukul"};
    QTest::newRow("men- t dropped") << id << "tulis" << QStringList {"menulis", "penulis", "tulisan"};
    QTest::newRow("meny- s dropped") << id << "sapu" << QStringList {"menyapu"};
    QTest::newRow("meng- vowel") << id << "ambil" << QStringList {"mengambil", "diambil"};
    QTest::newRow("meng- k dropped") << id << "kirim" << QStringList {"mengirim", "pengiriman"};
    QTest::newRow("menge- one syllable") << id << "bom" << QStringList {"mengebom"};
    QTest::newRow("me- l") << id << "lihat" << QStringList {"melihat", "terlihat"};
    QTest::newRow("ber- before r") << id << "rambut" << QStringList {"berambut"};
    QTest::newRow("ber- before -er-") << id << "kerja" << QStringList {"bekerja", "pekerjaan"};
    QTest::newRow("confixes") << id << "adil" << QStringList {"keadilan", "seadilnya", "mengadili"};
}

void TestInflectedForms::formsOfAWord()
{
    QFETCH(Language, language);
    QFETCH(QString, headWord);
    QFETCH(QStringList, among);
    const QStringList forms = RegularForms(headWord, language);
    for (const QString &form : std::as_const(among))
        QVERIFY2(forms.contains(form), qPrintable(form + " not in " + forms.join(u' ')));
    QVERIFY(!forms.contains(headWord));
    QCOMPARE(forms.size(), QSet<QString>(forms.cbegin(), forms.cend()).size());
}

void TestInflectedForms::noFormsForOtherThanPlainWords_data()
{
    QTest::addColumn<QString>("headWord");
    QTest::newRow("phrase") << "a lot";
    QTest::newRow("hyphen") << "kupu-kupu";
    QTest::newRow("digits") << "10th";
    QTest::newRow("apostrophe") << "'umra";
    QTest::newRow("accent") << "café";
    QTest::newRow("capital") << "English";
    QTest::newRow("one letter") << "a";
}

void TestInflectedForms::noFormsForOtherThanPlainWords()
{
    QFETCH(QString, headWord);
    QVERIFY(RegularForms(headWord, Language::English).isEmpty());
    QVERIFY(RegularForms(headWord, Language::Indonesian).isEmpty());
}

void TestInflectedForms::irregularFormsByBase()
{
    const QHash<QString, QStringList> forms =
        IrregularForms::fromFolder(IrregularForms::installedFolder()).formsByBase();
    QVERIFY(forms.value("go").contains("went"));
    QVERIFY(forms.value("child").contains("children"));
    QVERIFY(forms.value("good").contains("better"));
    QVERIFY(forms.value("well").contains("better"));
}

void TestInflectedForms::everyFormLeadsBack_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Language>("language");
    QTest::newRow("en-id") << "en-id.kvx" << Language::English;
    QTest::newRow("id-en") << "id-en.kvx" << Language::Indonesian;
}

// Over every head word of a starter dictionary: a form that is not a head
// word of its own is one the lookup takes back to the head word it was made
// from, so a reader finds it where the window would.
void TestInflectedForms::everyFormLeadsBack()
{
    QFETCH(QString, file);
    QFETCH(Language, language);
    QFile starter(QStringLiteral(STARTER_FOLDER "/") + file);
    QVERIFY(starter.open(QIODevice::ReadOnly));
    const LineTable table = LineTable::fromFileBytes(starter.readAll());
    const IrregularForms irregular = language == Language::English
        ? IrregularForms::fromFolder(IrregularForms::installedFolder())
        : IrregularForms();
    qsizetype checked = 0;
    QStringList strays;
    for (qsizetype i = 0; i < table.size(); ++i) {
        const QString headWord = table.headWord(i).toLower();
        for (const QString &form : RegularForms(headWord, language)) {
            if (table.findExact(form) >= 0)
                continue;
            ++checked;
            const Finding finding = FindBaseForms(table, language, form, irregular);
            if (std::none_of(finding.baseForms.cbegin(), finding.baseForms.cend(),
                             [&](const Offer &offer) { return offer.headWord.toLower() == headWord; }))
                strays.append(form + " → " + headWord);
        }
    }
    QVERIFY(checked > table.size());
    QVERIFY2(
        strays.isEmpty(),
        qPrintable(QString::number(strays.size()) + " strays: " + strays.first(qMin(200, strays.size())).join(", ")));
}

void TestInflectedForms::indonesianFormsLeadBackToTheirRoot_data()
{
    QTest::addColumn<QString>("root");
    // Its meN- form, or none.
    QTest::addColumn<QString>("verb");

    QTest::newRow("a vowel takes meng-") << "ambil"
                                         << "mengambil";
    QTest::newRow("b takes mem-") << "baca"
                                  << "membaca";
    QTest::newRow("c takes men-") << "cari"
                                  << "mencari";
    QTest::newRow("d takes men-") << "dengar"
                                  << "mendengar";
    QTest::newRow("f takes mem-") << "fitnah"
                                  << "memfitnah";
    QTest::newRow("g takes meng-") << "gambar"
                                   << "menggambar";
    QTest::newRow("h takes meng-") << "hitung"
                                   << "menghitung";
    QTest::newRow("j takes men-") << "jawab"
                                  << "menjawab";
    QTest::newRow("k before a vowel is taken in") << "kirim"
                                                  << "mengirim";
    QTest::newRow("k before a consonant stays") << "kritik"
                                                << "mengkritik";
    QTest::newRow("l takes me-") << "lihat"
                                 << "melihat";
    QTest::newRow("m takes me-") << "masak"
                                 << "memasak";
    QTest::newRow("n takes me-") << "nilai"
                                 << "menilai";
    QTest::newRow("ny takes me-") << "nyanyi"
                                  << "menyanyi";
    QTest::newRow("ng takes me-") << "ngeri"
                                  << "mengeri";
    QTest::newRow("p before a vowel is taken in") << "pukul"
                                                  << "memukul";
    QTest::newRow("p before a consonant stays") << "proses"
                                                << "memproses";
    QTest::newRow("r takes me-, and ber- loses its r") << "rasa"
                                                       << "merasa";
    QTest::newRow("s before a vowel is taken in") << "sapu"
                                                  << "menyapu";
    QTest::newRow("sy takes men-") << "syukur"
                                   << "mensyukur";
    QTest::newRow("s before another consonant takes no meN-") << "sponsor"
                                                              << "";
    QTest::newRow("t before a vowel is taken in") << "tulis"
                                                  << "menulis";
    QTest::newRow("t before a consonant stays") << "traktir"
                                                << "mentraktir";
    QTest::newRow("v takes mem-") << "vonis"
                                  << "memvonis";
    QTest::newRow("w takes me-") << "warna"
                                 << "mewarna";
    QTest::newRow("y takes me-") << "yakin"
                                 << "meyakin";
    QTest::newRow("z takes men-") << "ziarah"
                                  << "menziarah";
    QTest::newRow("one syllable takes menge-") << "bom"
                                               << "mengebom";
    QTest::newRow("one syllable after two consonants") << "klik"
                                                       << "mengeklik";
    QTest::newRow("a syllable ending in r, and ber- loses its r") << "kerja"
                                                                  << "mengerja";
    QTest::newRow("a final i takes no -i") << "beri"
                                           << "memberi";
    QTest::newRow("three letters") << "apa"
                                   << "mengapa";
    QTest::newRow("begins as meN- does") << "merah"
                                         << "memerah";
    QTest::newRow("begins as peN- does") << "pesan"
                                         << "memesan";
    QTest::newRow("begins as per- does") << "perlu"
                                         << "memerlu";
    QTest::newRow("begins as ber- does") << "besar"
                                         << "membesar";
    QTest::newRow("begins as ter- does") << "tebal"
                                         << "menebal";
    QTest::newRow("begins as di- does") << "dingin"
                                        << "mendingin";
    QTest::newRow("begins as ke- does") << "kecil"
                                        << "mengecil";
    QTest::newRow("begins as se- does") << "sedih"
                                        << "menyedih";
}

// With the root the only head word, so that no other word can answer for
// it: the rules that spell a form and the rules that take it apart agree,
// for every way a root may begin.
void TestInflectedForms::indonesianFormsLeadBackToTheirRoot()
{
    QFETCH(QString, root);
    QFETCH(QString, verb);
    const QStringList forms = RegularForms(root, Language::Indonesian);
    const auto isRoot = [&](QStringView word) { return word == root; };
    QStringList strays;
    for (const QString &form : forms) {
        if (IndonesianBaseForms(form, isRoot).isEmpty())
            strays.append(form);
    }
    QVERIFY2(strays.isEmpty(), qPrintable(strays.join(", ") + " do not lead back to " + root));
    // The lookup also reads spellings a text should not hold ("mengkirim"),
    // so leading back does not show a form spelt right; its verb does.
    if (verb.isEmpty())
        QVERIFY(std::none_of(forms.cbegin(), forms.cend(), [](const QString &form) { return form.startsWith("me"); }));
    else
        QVERIFY2(forms.contains(verb), qPrintable(forms.join(u' ')));
}

QTEST_GUILESS_MAIN(TestInflectedForms)
#include "tst_inflectedforms.moc"

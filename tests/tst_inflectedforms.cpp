#include "inflectedforms.h"
#include "irregularforms.h"
#include "linetable.h"
#include "wordfinder.h"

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
};

void TestInflectedForms::formsOfAWord_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("headWord");
    QTest::addColumn<QStringList>("among");

    const Language en = Language::English;
    const Language id = Language::Indonesian;
    QTest::newRow("walk") << en << "walk" << QStringList{"walks", "walked", "walking"};
    QTest::newRow("doubled consonant") << en << "stop" << QStringList{"stops", "stopped", "stopping"};
    QTest::newRow("not doubled in two syllables") << en << "visit" << QStringList{"visits", "visited", "visiting"};
    QTest::newRow("final e") << en << "hope" << QStringList{"hopes", "hoped", "hoping"};
    QTest::newRow("ee kept") << en << "see" << QStringList{"sees", "seeing"};
    QTest::newRow("ie") << en << "die" << QStringList{"dies", "died", "dying"};
    QTest::newRow("consonant y") << en << "carry" << QStringList{"carries", "carried", "carrying"};
    QTest::newRow("vowel y") << en << "play" << QStringList{"plays", "played", "playing"};
    QTest::newRow("sibilant") << en << "church" << QStringList{"churches"};

    QTest::newRow("suffixes") << id << "rumah" << QStringList{"rumahnya", "rumahku", "rumahmu", "rumahan", "rumah-rumah"};
    QTest::newRow("mem- b") << id << "baca" << QStringList{"membaca", "membacakan", "dibaca", "pembaca", "bacaan"};
    QTest::newRow("mem- p dropped") << id << "pukul" << QStringList{"memukul", "pemukul", "dipukul"};
    QTest::newRow("men- t dropped") << id << "tulis" << QStringList{"menulis", "penulis", "tulisan"};
    QTest::newRow("meny- s dropped") << id << "sapu" << QStringList{"menyapu"};
    QTest::newRow("meng- vowel") << id << "ambil" << QStringList{"mengambil", "diambil"};
    QTest::newRow("meng- k dropped") << id << "kirim" << QStringList{"mengirim", "pengiriman"};
    QTest::newRow("menge- one syllable") << id << "bom" << QStringList{"mengebom"};
    QTest::newRow("me- l") << id << "lihat" << QStringList{"melihat", "terlihat"};
    QTest::newRow("ber- before r") << id << "rambut" << QStringList{"berambut"};
    QTest::newRow("ber- before -er-") << id << "kerja" << QStringList{"bekerja", "pekerjaan"};
    QTest::newRow("confixes") << id << "adil" << QStringList{"keadilan", "seadilnya", "mengadili"};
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
    const QHash<QString, QStringList> forms = IrregularForms::fromFolder(IrregularForms::installedFolder()).formsByBase();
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
    QVERIFY2(strays.isEmpty(), qPrintable(QString::number(strays.size()) + " strays: " + strays.first(qMin(200, strays.size())).join(", ")));
}

QTEST_GUILESS_MAIN(TestInflectedForms)
#include "tst_inflectedforms.moc"

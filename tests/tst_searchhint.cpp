/*
 * Drives a real frmMain window over two small dictionaries written to a fresh temporary folder and
 * types into its search box. It checks the SearchHint line beside the box: what it offers for a
 * word that is no head word, which list entry Enter, a click or the offer keys select, and where
 * focus goes among search box, hint, meaning text and word list. init builds a new folder and
 * window for every test, and cleanup destroys the window before the folder. The hint's accessible
 * name holds the full hint, while its shown text may be shortened and marked up, so tests read the
 * one for content and the other for layout. Spelling suggestions can arrive after typing ends,
 * hence the waits and QTRY checks.
 */
#include "fixture.h"
#include "ui/frmmain.h"
#include "ui/searchhint.h"
#include "ui/windowparts.h"
#include "ui/wordlist.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>

// The hint beside the search box, in a real window over small dictionaries:
// what it offers for a text that is no head word, and what Enter and a click
// on it choose. English base forms come from the installed word lists.
static const QByteArray EnId = "child\tanak\r\n"
                               "evidence\tbukti\r\n"
                               "go\tpergi\r\n"
                               "go on\tmelanjutkan\r\n"
                               "oil\tminyak\r\n"
                               "ran\tberlari (lampau)\r\n"
                               "run\tlari\r\n"
                               "study\tbelajar\r\n"
                               "supply\tpasokan\r\n"
                               "we\tkami\r\n";
// makanannya puts a longer head word right after makanan, and tanggung jawab is a phrase with no
// tanggung entry on its own. masalah and perkara are the offers expected for kasus, and rumah and
// ramah the suggestions expected for rumha.
static const QByteArray IdEn = "baca\tread\r\n"
                               "makan\teat\r\n"
                               "makanannya\this food\r\n"
                               "masalah\tproblem\r\n"
                               "panen\tharvest\r\n"
                               "perkara\tcase\r\n"
                               "ramah\tfriendly\r\n"
                               "rumah\thouse\r\n"
                               "tanggung jawab\tresponsibility\r\n";

// Each test builds on init's window; the keyboard tests call activate first, and the others also
// pass while the window is inactive.
class TestSearchHint : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void hintForTheText_data();
    void hintForTheText();
    void enterChoosesTheFirstOffer_data();
    void enterChoosesTheFirstOffer();
    void clickingAnOfferChoosesIt();
    void aHintTooLongForItsLineStaysWholeForTheReader();
    void hintGoesWhenTheTextBecomesAHeadWord();
    void newHeadWordEndsTheHint();
    void keysMoveAmongTheOffersAndChoose_data();
    void keysMoveAmongTheOffersAndChoose();
    void escapeOrShiftTabGoesBackToTheSearchBox_data();
    void escapeOrShiftTabGoesBackToTheSearchBox();
    void offersAreATabStopOnlyWhenThere_data();
    void offersAreATabStopOnlyWhenThere();
    void theOfferTheKeyboardIsOnStaysInView();
    void offersThatGoGiveTheFocusBack();

private:
    // Only id-en is switched to, through its menu action; en-id rows rely on the direction the
    // window starts in.
    void type(const QString &direction, const QString &text);
    void activate();
    void press(const QList<int> &keys);
    // The word list's selected text, and the hint's accessible name, which holds the whole hint
    // even when the shown line is shortened.
    QString selectedWord() const { return lstData(*window)->selectedText(); }
    QString hint() const { return lblHint(*window)->accessibleName(); }

    // Declared before window so it is destroyed after it; cleanup resets them in the same order.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<frmMain> window;
};

void TestSearchHint::init()
{
    dir = std::make_unique<QTemporaryDir>();
    writeBytes(dir->filePath("en-id.kvx"), EnId);
    writeBytes(dir->filePath("id-en.kvx"), IdEn);
    window = std::make_unique<frmMain>(dir->path());
    // Shown so that widget widths, eliding and focus behave as on screen.
    window->show();
}

void TestSearchHint::cleanup()
{
    window.reset();
    dir.reset();
}

void TestSearchHint::type(const QString &direction, const QString &text)
{
    if (direction == "id-en")
        mnuIdEn(*window)->trigger();
    // Sent key by key to the search box, as real typing would be.
    QTest::keyClicks(txtCari(*window), text);
}

void TestSearchHint::activate()
{
    window->activateWindow();
    // activateWindow can be refused by the window system; waiting here fails the test instead of
    // letting focus checks run against an inactive window.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

// Each to whatever has the focus by then, Tab and Shift+Tab included.
void TestSearchHint::press(const QList<int> &keys)
{
    for (const int key : keys) {
        // Key_Backtab stands for Shift+Tab and is sent as Tab with Shift. The focus widget is
        // looked up again for every key, because each key may move it.
        if (key == Qt::Key_Backtab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    }
}

void TestSearchHint::hintForTheText_data()
{
    // expected only has to be contained in the hint, so a row may leave part out: "Children" is
    // checked only for → child. An empty expected means no hint at all.
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    QTest::newRow("an irregular form offers its base") << "en-id"
                                                       << "went"
                                                       << "went → go";
    QTest::newRow("a regular inflection offers its base") << "en-id"
                                                          << "studies"
                                                          << "studies → study";
    QTest::newRow("an affixed Indonesian word offers its root") << "id-en"
                                                                << "membacakan"
                                                                << "membacakan → baca";
    QTest::newRow("a word ahead of a longer head word offers base forms only") << "id-en"
                                                                               << "makanan"
                                                                               << "makanan → makan";
    QTest::newRow("punctuation around a head word") << "id-en"
                                                    << "rumah,"
                                                    << "rumah, → rumah";
    QTest::newRow("a capital and punctuation around an inflected word") << "en-id"
                                                                        << "\"Children\""
                                                                        << "→ child";
    QTest::newRow("a misspelling offers the head words near it") << "id-en"
                                                                 << "rumha"
                                                                 << "Mungkin maksud Anda: rumah";
    QTest::newRow("nothing near says so") << "id-en"
                                          << "xyzzy"
                                          << "Tidak ada: xyzzy";
    // Nothing is near until the language's correction, membacakan, is
    // taken back to its root.
    QTest::newRow("a misspelt affixed word offers its root") << "id-en"
                                                             << "membcakan"
                                                             << "Mungkin maksud Anda: baca";
    // A word of either language is missing, not misspelt: no look-alike.
    QTest::newRow("an Indonesian word near a head word is missing") << "id-en"
                                                                    << "ramai"
                                                                    << "ramai: tidak ada di kamus ini";
    QTest::newRow("an English word near a head word is missing") << "en-id"
                                                                 << "stub"
                                                                 << "stub: tidak ada di kamus ini";
    QTest::newRow("a word of the other language is missing") << "en-id"
                                                             << "kursi"
                                                             << "kursi: tidak ada di kamus ini";
    // The search box stays in its direction, and says where the word is.
    QTest::newRow("a head word of the other direction") << "en-id"
                                                        << "rumah"
                                                        << "rumah: ada di Indonesia - Inggris, F2";
    QTest::newRow("a base form in the other direction") << "en-id"
                                                        << "membacakan"
                                                        << "membacakan: ada di Indonesia - Inggris, F2";
    QTest::newRow("and back") << "id-en"
                              << "children"
                              << "children: ada di Inggris - Indonesia, F1";
    QTest::newRow("a head word has no hint") << "en-id"
                                             << "run"
                                             << "";
    QTest::newRow("a head word offers the phrases it begins") << "en-id"
                                                              << "go"
                                                              << "go: juga go on";
    QTest::newRow("a derived word offers the head word of its root, marked") << "en-id"
                                                                             << "evident"
                                                                             << "evident → evidence (kata terkait)";
    QTest::newRow("a prefixed compound offers its word") << "en-id"
                                                         << "non-oil"
                                                         << "non-oil → oil";
    QTest::newRow("an Indonesian prefix written solid") << "id-en"
                                                        << "pascapanen"
                                                        << "pascapanen → panen";
    QTest::newRow("a missing word offers words of the same meaning, marked")
        << "id-en"
        << "kasus"
        << "kasus: tidak ada di kamus ini; ≈ masalah, ≈ perkara";
    QTest::newRow("and in English") << "en-id"
                                    << "provide"
                                    << "provide: tidak ada di kamus ini; ≈ supply";
    // The list shows the phrase; the hint says the word itself is not there.
    QTest::newRow("a missing word offers the phrases it begins") << "id-en"
                                                                 << "tanggung"
                                                                 << "tanggung: tidak ada di kamus ini; tanggung jawab";
    QTest::newRow("a head word that is an irregular form offers its base") << "en-id"
                                                                           << "ran"
                                                                           << "ran → run";
    QTest::newRow("a head word in capitals has no hint") << "en-id"
                                                         << "RUN"
                                                         << "";
    QTest::newRow("the start of a head word has no hint") << "id-en"
                                                          << "ruma"
                                                          << "";
    QTest::newRow("spaces alone have no hint") << "id-en"
                                               << "  "
                                               << "";
}

void TestSearchHint::hintForTheText()
{
    QFETCH(QString, direction);
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    type(direction, typed);

    // Absence cannot be awaited, so a fixed 100 ms passes before checking for no hint and for
    // firstOffer giving -1.
    if (expected.isEmpty()) {
        // A spelling search may still be on its way; give it the time it
        // would take to show.
        QTest::qWait(100);
        QCOMPARE(hint(), QString());
        QCOMPARE(lblHint(*window)->firstOffer(), -1);
    } else {
        // Retries until the hint contains the expected text or QTRY's timeout runs out, since
        // suggestions may come late.
        QTRY_VERIFY2(hint().contains(expected), qPrintable(hint()));
    }
}

// selected is the list entry after Enter. It is an offer when there is one to choose, otherwise
// the entry the search had already selected: ramai, with nothing offered, stays on ramah, and
// xyzzy stays on baca.
void TestSearchHint::enterChoosesTheFirstOffer_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("selected");

    QTest::newRow("a base form") << "id-en"
                                 << "membacakan"
                                 << "baca";
    QTest::newRow("a base form though a longer head word was found") << "id-en"
                                                                     << "makanan"
                                                                     << "makan";
    QTest::newRow("a spelling suggestion") << "id-en"
                                           << "rumha"
                                           << "rumah";
    QTest::newRow("an irregular form") << "en-id"
                                       << "went"
                                       << "go";
    // The design's search stands: the found or the kept entry stays.
    QTest::newRow("a head word stays") << "id-en"
                                       << "ramah"
                                       << "ramah";
    QTest::newRow("a head word stays though it offers its base") << "en-id"
                                                                 << "ran"
                                                                 << "ran";
    QTest::newRow("a head word stays though it begins phrases") << "en-id"
                                                                << "go"
                                                                << "go";
    QTest::newRow("the head word of the root") << "en-id"
                                               << "evident"
                                               << "evidence";
    // Same-meaning offers are not taken by Enter, so kasus stays where the search put it.
    QTest::newRow("a word of the same meaning is not the word's entry") << "id-en"
                                                                        << "kasus"
                                                                        << "baca";
    QTest::newRow("a miss with nothing to offer keeps the entry") << "id-en"
                                                                  << "xyzzy"
                                                                  << "baca";
    QTest::newRow("a missing word offers nothing and keeps the entry") << "id-en"
                                                                       << "ramai"
                                                                       << "ramah";
    QTest::newRow("a word of the other direction stays in this one") << "en-id"
                                                                     << "membacakan"
                                                                     << "child";
    QTest::newRow("the start of a head word stays on it") << "id-en"
                                                          << "ruma"
                                                          << "rumah";
}

void TestSearchHint::enterChoosesTheFirstOffer()
{
    QFETCH(QString, direction);
    QFETCH(QString, typed);
    QFETCH(QString, selected);
    type(direction, typed);
    // Lets a late spelling suggestion arrive before Enter, otherwise Enter would find no offer.
    QTest::qWait(100);

    QTest::keyClick(txtCari(*window), Qt::Key_Return);

    QCOMPARE(selectedWord(), selected);
    // The meaning pane is expected to start with the chosen word followed by " =".
    QVERIFY2(txtData(*window)->toPlainText().startsWith(selected + " ="), qPrintable(txtData(*window)->toPlainText()));
    QCOMPARE(txtCari(*window)->text(), typed);
    // The search box keeps the focus, which can only be checked while the window is active; this
    // test does not call activate.
    QVERIFY(txtCari(*window)->hasFocus() || !window->isActiveWindow());
}

// Plays a click on the second suggestion: it finds, in the hint's rich text, the href of the link
// whose text is ramah and emits linkActivated with it.
void TestSearchHint::clickingAnOfferChoosesIt()
{
    type("id-en", "rumha");
    QTRY_VERIFY2(hint().contains("ramah"), qPrintable(hint()));
    const QString link = lblHint(*window)->text();
    const qsizetype ramah = link.indexOf(">ramah<");
    QVERIFY(ramah > 0);
    // lastIndexOf finds the href opening nearest before >ramah<, +6 skips href=" itself, and
    // section keeps what lies before the closing quote.
    const QString index = link.mid(link.lastIndexOf("href=\"", ramah) + 6).section('"', 0, 0);

    emit lblHint(*window)->linkActivated(index);

    QCOMPARE(selectedWord(), "ramah");
    // The whole meaning pane for ramah, built from its one line in IdEn.
    QCOMPARE(txtData(*window)->toPlainText(), "ramah =\nfriendly");
}

void TestSearchHint::aHintTooLongForItsLineStaysWholeForTheReader()
{
    type("id-en", "rumha");
    QTRY_COMPARE(hint(), "Mungkin maksud Anda: rumah, ramah");

    // The width fits exactly the first offer and an ellipsis, so ramah cannot be shown.
    lblHint(*window)->resize(lblHint(*window)->fontMetrics().horizontalAdvance("Mungkin maksud Anda: rumah, …"),
                             lblHint(*window)->height());

    QVERIFY2(lblHint(*window)->text().endsWith(", …"), qPrintable(lblHint(*window)->text()));
    QVERIFY(!lblHint(*window)->text().contains("ramah"));
    QCOMPARE(hint(), "Mungkin maksud Anda: rumah, ramah");
    // The tooltip still gets the full hint, and Enter still takes the first offer, which is the
    // one left visible.
    QCOMPARE(lblHint(*window)->toolTip(), hint());
    QTest::keyClick(txtCari(*window), Qt::Key_Return);
    QCOMPARE(selectedWord(), "rumah");
}

void TestSearchHint::hintGoesWhenTheTextBecomesAHeadWord()
{
    type("en-id", "runs");
    QVERIFY(hint().contains("→ run"));

    // runs becomes run, a head word: the hint has to clear and the list has to select run without
    // any wait.
    QTest::keyClick(txtCari(*window), Qt::Key_Backspace);

    QCOMPARE(hint(), QString());
    QCOMPARE(selectedWord(), "run");
}

void TestSearchHint::newHeadWordEndsTheHint()
{
    type("en-id", "studies");
    QVERIFY(hint().contains("→ study"));

    // Adding studies as a head word of the target dictionary must clear the hint at once, with no
    // new keystroke.
    QVERIFY(window->session().add(window->session().target(), "studies", "pelajaran"));

    QCOMPARE(hint(), QString());
    QTest::keyClick(txtCari(*window), Qt::Key_Return);
    // Enter now finds the new head word itself rather than its base.
    QCOMPARE(selectedWord(), "studies");
}

void TestSearchHint::keysMoveAmongTheOffersAndChoose_data()
{
    // keys follow a Tab onto the offers for kasus, masalah then perkara. Right and Down go on,
    // Left and Up go back, End and Home go to the ends, and moving stops at either end. Return,
    // Enter and Space choose.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("chosen");

    QTest::newRow("Enter chooses the first") << QList<int> {Qt::Key_Return} << "masalah";
    QTest::newRow("Right, Enter chooses the second") << QList<int> {Qt::Key_Right, Qt::Key_Return} << "perkara";
    QTest::newRow("Down, Space chooses the second") << QList<int> {Qt::Key_Down, Qt::Key_Space} << "perkara";
    QTest::newRow("Right, Up goes back to the first")
        << QList<int> {Qt::Key_Right, Qt::Key_Up, Qt::Key_Enter} << "masalah";
    QTest::newRow("Right beyond the last stays on it")
        << QList<int> {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return} << "perkara";
    QTest::newRow("Left before the first stays on it") << QList<int> {Qt::Key_Left, Qt::Key_Return} << "masalah";
    QTest::newRow("End chooses the last") << QList<int> {Qt::Key_End, Qt::Key_Return} << "perkara";
    QTest::newRow("Home goes back to the first") << QList<int> {Qt::Key_End, Qt::Key_Home, Qt::Key_Return} << "masalah";
}

// Tab from the search box reaches the offers, Enter in the search box
// chooses none of these; the search box takes the keyboard back, its text as
// typed.
void TestSearchHint::keysMoveAmongTheOffersAndChoose()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, chosen);
    activate();
    type("id-en", "kasus");
    // The same-meaning hint is compared at once with no wait, so it must be ready when typing
    // ends.
    QCOMPARE(hint(), "kasus: tidak ada di kamus ini; ≈ masalah, ≈ perkara");
    // Counts offerChosen; exactly one is expected, whatever keys led to the choice.
    QSignalSpy offered(lblHint(*window), &SearchHint::offerChosen);

    // The first Tab takes focus from the search box to the offers.
    press(QList<int> {Qt::Key_Tab} + keys);

    QCOMPARE(offered.size(), 1);
    QCOMPARE(selectedWord(), chosen);
    QVERIFY2(txtData(*window)->toPlainText().startsWith(chosen + " ="), qPrintable(txtData(*window)->toPlainText()));
    // After a choice the keyboard is back in the search box, and its text is untouched.
    QCOMPARE(QApplication::focusWidget(), txtCari(*window));
    QCOMPARE(txtCari(*window)->text(), "kasus");
}

void TestSearchHint::escapeOrShiftTabGoesBackToTheSearchBox_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("Shift+Tab, from the second offer too") << int(Qt::Key_Backtab);
}

void TestSearchHint::escapeOrShiftTabGoesBackToTheSearchBox()
{
    QFETCH(int, key);
    activate();
    type("id-en", "kasus");
    const QString before = selectedWord();
    QSignalSpy offered(lblHint(*window), &SearchHint::offerChosen);

    // Right puts the keyboard on the second offer, so leaving is checked from there rather than
    // from the first.
    press({Qt::Key_Tab, Qt::Key_Right});
    QCOMPARE(QApplication::focusWidget(), lblHint(*window));
    press({key});

    QCOMPARE(QApplication::focusWidget(), txtCari(*window));
    // Leaving chooses nothing and keeps the selection the search made.
    QCOMPARE(offered.size(), 0);
    QCOMPARE(selectedWord(), before);
    QCOMPARE(txtCari(*window)->text(), "kasus");
}

void TestSearchHint::offersAreATabStopOnlyWhenThere_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("offers");

    // offers is true only for hints with something to choose; a where-is note or a plain not-found
    // has none.
    QTest::newRow("words of the same meaning") << "id-en"
                                               << "kasus" << true;
    QTest::newRow("a base form") << "en-id"
                                 << "went" << true;
    QTest::newRow("spelling suggestions") << "id-en"
                                          << "rumha" << true;
    QTest::newRow("nothing near") << "id-en"
                                  << "xyzzy" << false;
    QTest::newRow("where the word is") << "en-id"
                                       << "rumah" << false;
    QTest::newRow("a head word") << "en-id"
                                 << "run" << false;
    QTest::newRow("nothing typed") << "en-id"
                                   << "" << false;
}

// From the search box to the offers, then the meaning and the list; back the
// same way.
void TestSearchHint::offersAreATabStopOnlyWhenThere()
{
    QFETCH(QString, direction);
    QFETCH(QString, typed);
    QFETCH(bool, offers);
    activate();
    type(direction, typed);
    // A spelling search may still be on its way.
    QTest::qWait(100);

    // Once round the window, back to the search box.
    QList<QWidget *> round;
    // Records each widget Tab reaches until the search box comes round again. The cap of six ends
    // the loop if it never does, and the list then fails the comparison.
    while (round.size() < 6 && (round.isEmpty() || round.last() != txtCari(*window))) {
        press({Qt::Key_Tab});
        round.append(QApplication::focusWidget());
    }
    // Shift+Tab from the meaning text must step back to the offers if they are a stop, otherwise
    // to the search box.
    txtData(*window)->setFocus(Qt::TabFocusReason);
    press({Qt::Key_Backtab});

    // With offers the round is hint, meaning, list, search box; without them the hint is skipped.
    QList<QWidget *> expected {txtData(*window), lstData(*window), txtCari(*window)};
    if (offers)
        expected.prepend(lblHint(*window));
    QCOMPARE(round, expected);
    // The cast gives both branches of the conditional the same pointer type.
    QCOMPARE(QApplication::focusWidget(), offers ? static_cast<QWidget *>(lblHint(*window)) : txtCari(*window));
}

void TestSearchHint::theOfferTheKeyboardIsOnStaysInView()
{
    activate();
    type("id-en", "rumha");
    QTRY_COMPARE(hint(), "Mungkin maksud Anda: rumah, ramah");
    SearchHint *hintLine = lblHint(*window);
    // Only the first offer and an ellipsis fit in this width.
    hintLine->resize(hintLine->fontMetrics().horizontalAdvance("Mungkin maksud Anda: rumah, …"), hintLine->height());
    // The shown line without its markup, as a reader of the screen sees it.
    const auto shown = [hintLine] { return QTextDocumentFragment::fromHtml(hintLine->text()).toPlainText(); };
    QCOMPARE(shown(), "Mungkin maksud Anda: rumah, …");

    press({Qt::Key_Tab});
    QCOMPARE(shown(), "Mungkin maksud Anda: rumah, …");
    // The offer the keyboard is on is marked with a span inside its link.
    QVERIFY2(hintLine->text().contains("\">rumah</span></a>"), qPrintable(hintLine->text()));
    press({Qt::Key_Right});
    // Moving to ramah moves the ellipsis to the front, so the offer the keyboard is on stays
    // visible, while the accessible name still holds the whole hint.
    QCOMPARE(shown(), "Mungkin maksud Anda: …, ramah");
    QVERIFY2(hintLine->text().contains("\">ramah</span></a>"), qPrintable(hintLine->text()));
    QCOMPARE(hint(), "Mungkin maksud Anda: rumah, ramah");

    // Without the focus the line is as it was, nothing marked.
    press({Qt::Key_Escape});
    QCOMPARE(shown(), "Mungkin maksud Anda: rumah, …");
    QVERIFY2(!hintLine->text().contains("span"), qPrintable(hintLine->text()));
}

void TestSearchHint::offersThatGoGiveTheFocusBack()
{
    activate();
    type("en-id", "studies");
    press({Qt::Key_Tab});
    QCOMPARE(QApplication::focusWidget(), lblHint(*window));

    // The hint that holds the focus empties when studies becomes a head word.
    QVERIFY(window->session().add(window->session().target(), "studies", "pelajaran"));

    QCOMPARE(hint(), QString());
    // Focus is handed to the search box rather than lost with the offers.
    QCOMPARE(QApplication::focusWidget(), txtCari(*window));
    press({Qt::Key_Tab});
    // With no offers the hint is no longer a Tab stop, so Tab goes on to the meaning text.
    QCOMPARE(QApplication::focusWidget(), txtData(*window));
}

// QTEST_MAIN creates a widget application, which the window needs.
QTEST_MAIN(TestSearchHint)
#include "tst_searchhint.moc"

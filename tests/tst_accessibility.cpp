/*
 * Tests what an accessibility client learns from the application's widgets: the text units and
 * attributes its line edits give at each offset, the names and label relations of its controls,
 * and the events and notifications sent as the user types, moves and edits. One update handler,
 * installed once for the run, records every accessibility event into the shared list `heard`. Each
 * test clears that list through forgetHeard once its setup is done, then presses keys or calls
 * methods, then reads the list back through heardOf or announcements. Queued calls are delivered
 * before the list is read or cleared, because some notifications come through them. Line edits
 * made for a test are owned by bareEdit, and windows and dialogs are closed in cleanup.
 */
#include "ui/frmcariarti.h"
#include "ui/lineeditaccessible.h"
#include "ui/searchhint.h"
#include "ui/textunits.h"
#include "ui/translations.h"
#include "ui/wordlist.h"
#include "window.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>

// What a screen reader is told: the line edits' text units at every offset,
// the controls' names, and the events that say what changed.

namespace {

// One recorded event, cut down to what the tests compare: its kind, the object it concerns and,
// for a row or a shown notification, the text that goes with it.
struct Heard
{
    QAccessible::Event type;
    // For an event of a list's row, the list.
    QObject *object;
    // The row's name, for an event of a row.
    QString row;
    // What a notification shown says; empty for anything else.
    QString announced;
    // Where the notification stands.
    QAccessible::Role announcedIn = QAccessible::NoRole;
};

// Every event reported since the last clear, in the order it arrived. hear fills it; forgetHeard,
// or a test directly, empties it.
QList<Heard> heard;

// The update handler for the whole run. It sorts an event into one of three cases, in this order:
// a table cell, a notification being shown, and anything else. Because a cell comes first, a row's
// Focus or Selection event is recorded against its list with the row's name. Tests can then
// compare the object with the list widget and the row with a word.
void hear(QAccessibleEvent *event)
{
    QAccessibleInterface *told = event->accessibleInterface();
    // The interface is checked before use, since an event need not carry one.
    if (told && told->role() == QAccessible::Cell) {
        heard.append({event->type(), told->parent()->object(), told->text(QAccessible::Name), {}});
        return;
    }
    if (event->type() == QAccessible::ObjectShow && told && told->role() == QAccessible::Notification) {
        // The object is left null and the parent's role kept, so a test can check where the
        // notification stands, as typingTheWholeWordSaysItsEntryAgain does with StatusBar.
        heard.append({event->type(), nullptr, {}, told->text(QAccessible::Name), told->parent()->role()});
        return;
    }
    // The aggregate leaves announced empty and announcedIn at NoRole, so such events never count
    // as said in announcements.
    heard.append({event->type(), event->object(), {}, {}});
}

// What was said so far, the texts still queued to be said among it.
void forgetHeard()
{
    // Delivering queued calls first makes the events they raise land before the clear. Otherwise
    // they would show up among what the next step hears.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    heard.clear();
}

// Types text a key at a time, each key's announcement said before the next,
// as when a user types.
void typeByKey(QWidget *widget, const QString &text)
{
    // keyClicks is given one character at a time, and queued calls are delivered after each. This
    // way the window finishes each prefix before the next key arrives. keyClicks on the whole
    // string, as other tests use, lets the window say only where it ends.
    for (const QChar c : text) {
        QTest::keyClicks(widget, QString(c));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
}

// What was said through notifications, in order, once the events that
// brought them are done.
QStringList announcements()
{
    // Only events that carry an announced text count, so Focus, Selection and description events
    // are skipped.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QStringList said;
    for (const Heard &event : std::as_const(heard)) {
        if (!event.announced.isEmpty())
            said.append(event.announced);
    }
    return said;
}

// A filtered copy in arrival order, so last() is the latest event of that kind.
QList<Heard> heardOf(QAccessible::Event type)
{
    QList<Heard> found;
    for (const Heard &event : std::as_const(heard)) {
        if (event.type == type)
            found.append(event);
    }
    return found;
}

// Assumes the object has an accessible interface; the result is used without a check.
QString nameOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

QString descriptionOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
}

// Null when the interface has no text interface, which the callers check with QVERIFY.
QAccessibleTextInterface *textOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object)->textInterface();
}

// Whether a QTextBoundaryFinder of the kind has an item start or end at
// position, asked of that position alone.
bool isItemEdge(const QString &text, QAccessible::TextBoundaryType boundary, int position)
{
    // The ends of the text are edges for every kind, so NoBoundary yields the whole text as one
    // unit. For lines and paragraphs, an edge is a position just after a line feed. In "one\ntwo",
    // position 4 is an edge because text.at(3) is the feed.
    if (position == 0 || position == text.size())
        return true;
    switch (boundary) {
    case QAccessible::NoBoundary:
        return false;
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        return text.at(position - 1) == u'\n';
    default:
        break;
    }
    // Word and sentence map to their finder kinds; character, and any other kind, maps to
    // graphemes. A surrogate pair or a letter with its combining mark therefore stays one item.
    const auto type = boundary == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
        : boundary == QAccessible::SentenceBoundary         ? QTextBoundaryFinder::Sentence
                                                            : QTextBoundaryFinder::Grapheme;
    QTextBoundaryFinder finder(type, text);
    finder.setPosition(position);
    // A break the finder reports with neither reason is not an edge here.
    return finder.isAtBoundary()
        && (finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem));
}

// One answer from the text interface: its text and its start and end offsets. The defaulted ==
// compares all three, so an expected unit must match exactly.
struct Unit
{
    QString text;
    int start;
    int end;
    bool operator==(const Unit &) const = default;
};

// Lets a failing QCOMPARE of two units print them, for example "cat" 0..3.
char *toString(const Unit &unit)
{
    return QTest::toString(QStringLiteral("\"%1\" %2..%3").arg(unit.text).arg(unit.start).arg(unit.end));
}

// The answer when there is no unit: empty text with -1 for both offsets.
const Unit None {QString(), -1, -1};

// The unit starts as None, so a place that matches no case is returned as None. The interface
// writes start and end through the pointers.
Unit ask(QAccessibleTextInterface *text, UnitPlace place, int offset, QAccessible::TextBoundaryType boundary)
{
    Unit unit {QString(), -1, -1};
    switch (place) {
    case UnitPlace::Before:
        unit.text = text->textBeforeOffset(offset, boundary, &unit.start, &unit.end);
        break;
    case UnitPlace::At:
        unit.text = text->textAtOffset(offset, boundary, &unit.start, &unit.end);
        break;
    case UnitPlace::After:
        unit.text = text->textAfterOffset(offset, boundary, &unit.start, &unit.end);
        break;
    }
    return unit;
}

// Four entries, one per CRLF-ended line, word and meaning split by a tab. They are sorted, so rows
// 0, 1 and 2 are apple, cat and catch, which the list tests rely on.
const QByteArray Entries = "apple\tapel\r\ncat\tkucing\r\ncatch\tmenangkap\r\ndog\tanjing\r\n";

} // namespace

// Registered so these types can be QTest data columns.
Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)
Q_DECLARE_METATYPE(UnitPlace)

class TestAccessibility : public CommandFixture
{
    Q_OBJECT

private slots:
    // initTestCase runs once; init and cleanup run around every test function.
    void initTestCase();
    void init();
    void cleanup();

    void everyUnitAtEveryOffsetTilesTheText_data();
    void everyUnitAtEveryOffsetTilesTheText();
    void oneRunOfAttributesCoversTheLine_data();
    void oneRunOfAttributesCoversTheLine();
    void unitsAnswerAsWritten_data();
    void unitsAnswerAsWritten();
    void searchBoxAnswersTheWordAtItsEnd();
    void lineEditKeepsWhatQtTells();
    void hiddenTextIsNotReadOut();
    void charactersAreFoundWhereTheyAreDrawn();

    void controlsHaveNames_data();
    void controlsHaveNames();
    void namesInEnglish();
    void labelsNameTheirFields_data();
    void labelsNameTheirFields();

    void typingTellsTheEntryFound_data();
    void typingTellsTheEntryFound();
    void typingTheWholeWordSaysItsEntryAgain_data();
    void typingTheWholeWordSaysItsEntryAgain();
    void keysOfOneEventAreSaidAsOne_data();
    void keysOfOneEventAreSaidAsOne();
    void enterSaysTheEntryOnce_data();
    void enterSaysTheEntryOnce();
    void hintIsTold_data();
    void hintIsTold();
    void offerTheKeyboardIsOnIsTold();
    void directionKeysAreTold_data();
    void directionKeysAreTold();
    void meaningBoxHasACaretAndLooksTheSame();
    void wordListTellsTheRowLeftAndTheRowSelected();
    void wordListGivesItsFocusToTheSelectedRow();
    void longListShowsTheRowsInViewAndTheCurrentOne_data();
    void longListShowsTheRowsInViewAndTheCurrentOne();
    void movingInTheListIsNotAnnouncedTwice();
    void undoAndRedoAreTold_data();
    void undoAndRedoAreTold();

    void findDialogFocusesTheResultsBeforeTheirRow();
    void findDialogTellsTheCount_data();
    void findDialogTellsTheCount();

private:
    void openActive();
    // The line edit for a text, in a window of its own.
    QLineEdit *lineEditWith(const QString &text);

    // Owns the line edit lineEditWith made last. Assigning a new one deletes the previous one, and
    // cleanup resets it before the windows close.
    std::unique_ptr<QLineEdit> bareEdit;
};

void TestAccessibility::initTestCase()
{
    // Called before any interface is asked for.
    InstallLineEditAccessible();
    // From here on, every accessibility event goes to hear.
    QAccessible::installUpdateHandler(hear);
    // Only the platform turns accessibility on, as it does for a screen
    // reader; without it no event is sent at all.
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    // Turned on before any test runs, so every test gets its events.
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void TestAccessibility::init()
{
    begin();
    // Events raised while begin sets things up are dropped.
    forgetHeard();
}

void TestAccessibility::cleanup()
{
    // The bare edit goes first, then any entry dialogs, then the fixture's end. The language is
    // reset to the C locale last, so a test that switches language, such as namesInEnglish, does
    // not change the names later tests expect.
    bareEdit.reset();
    for (frmEdit *dialog : entryDialogs())
        dialog->close();
    end();
    (void)useLanguageOf(QLocale::c());
}

void TestAccessibility::openActive()
{
    // A second word file with one entry, written before the window opens.
    writeBytes(QDir(folder->path()).filePath("id-en.kvx"), "apel\tapple\r\n");
    window = openWindow(folder->path(), Entries);
    window->activateWindow();
    // Waits for activation, because tests check that the focus is on the search box. Without an
    // active window, no widget has the focus.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Startup events are dropped, so a test hears only what it causes.
    forgetHeard();
}

QLineEdit *TestAccessibility::lineEditWith(const QString &text)
{
    bareEdit = std::make_unique<QLineEdit>(text);
    return bareEdit.get();
}

void TestAccessibility::everyUnitAtEveryOffsetTilesTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");

    // The texts cover one word, sentences with inner dots and brackets, empty text, combining
    // marks, characters outside the basic plane, leading and trailing blanks, and blank lines.
    // Each is paired with every boundary kind: 8 texts times 6 kinds gives 48 rows.
    const QList<std::pair<const char *, QString>> texts = {
        {"cat", QStringLiteral("cat")},
        {"two words", QStringLiteral("two words")},
        {"sentences", QStringLiteral("Hi, there. Is it (really) 5.5 kg?  Yes!")},
        {"empty", QString()},
        {"accents", QStringLiteral("caf\u00E9 cre\u0300me, d\u00E9j\u00E0 vu")},
        {"outside the basic plane", QStringLiteral("a\U0001F600b \U0001F600")},
        {"blanks around", QStringLiteral("  kata  ")},
        {"line feeds", QStringLiteral("one\ntwo\n\nthree")},
    };
    const QList<std::pair<const char *, QAccessible::TextBoundaryType>> boundaries = {
        {"character", QAccessible::CharBoundary},      {"word", QAccessible::WordBoundary},
        {"sentence", QAccessible::SentenceBoundary},   {"line", QAccessible::LineBoundary},
        {"paragraph", QAccessible::ParagraphBoundary}, {"no boundary", QAccessible::NoBoundary},
    };
    for (const auto &[textName, text] : texts) {
        for (const auto &[boundaryName, boundary] : boundaries)
            QTest::addRow("%s, %s", textName, boundaryName) << text << boundary;
    }
}

void TestAccessibility::oneRunOfAttributesCoversTheLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("word") << QStringLiteral("hous");
    QTest::newRow("empty") << QString();
    QTest::newRow("accents") << QStringLiteral("cre\u0300me br\u00FBl\u00E9e");
}

// A screen reader joins the runs it is given at each offset into the text it
// reads: runs of no length made it stop one letter short ("hous" said "hou").
void TestAccessibility::oneRunOfAttributesCoversTheLine()
{
    QFETCH(QString, text);
    QAccessibleTextInterface *asked = textOf(lineEditWith(text));
    QVERIFY(asked);
    // Offsets run one step past each end. For "hous", offsets -1 and 5 must give -1..-1, and
    // offsets 0 to 4 must give the one run 0..4.
    for (int offset = -1; offset <= text.size() + 1; ++offset) {
        const bool inside = offset >= 0 && offset <= text.size();
        // Start and end begin at -2, so a value the interface never writes fails both comparisons.
        int start = -2;
        int end = -2;
        QCOMPARE(asked->attributes(offset, &start, &end), QString());
        QCOMPARE(start, inside ? 0 : -1);
        // For empty text, offset 0 is inside, so the run is 0..0.
        QCOMPARE(end, inside ? int(text.size()) : -1);
    }
}

// At, before and after every offset, the end included, the units lie side by
// side, each from one item edge to the next with none between; the test's
// time limit fails a question that never returns.
void TestAccessibility::everyUnitAtEveryOffsetTilesTheText()
{
    QFETCH(QString, text);
    QFETCH(QAccessible::TextBoundaryType, boundary);
    QAccessibleTextInterface *asked = textOf(lineEditWith(text));
    QVERIFY(asked);
    // The count is in UTF-16 units: "a\U0001F600b \U0001F600" counts 6.
    QCOMPARE(asked->characterCount(), int(text.size()));

    for (int offset = 0; offset <= text.size(); ++offset) {
        const QByteArray where = "offset " + QByteArray::number(offset);
        const Unit at = ask(asked, UnitPlace::At, offset, boundary);
        const Unit before = ask(asked, UnitPlace::Before, offset, boundary);
        const Unit after = ask(asked, UnitPlace::After, offset, boundary);
        // Every unit that is not None must be non-empty and equal the text between its offsets. It
        // must start and end on item edges, with no edge inside it, so a unit is exactly one item
        // and never several.
        for (const Unit &unit : {at, before, after}) {
            if (unit == None)
                continue;
            QVERIFY2(unit.start < unit.end, where);
            QCOMPARE(unit.text, text.mid(unit.start, unit.end - unit.start));
            QVERIFY2(isItemEdge(text, boundary, unit.start) && isItemEdge(text, boundary, unit.end), where);
            for (int inside = unit.start + 1; inside < unit.end; ++inside)
                QVERIFY2(!isItemEdge(text, boundary, inside), where + " inside at " + QByteArray::number(inside));
        }
        // Empty text has no unit at any place.
        if (text.isEmpty()) {
            QCOMPARE(at, None);
            QCOMPARE(before, None);
            QCOMPARE(after, None);
            continue;
        }
        const bool atEnd = offset == text.size();
        if (atEnd && boundary == QAccessible::CharBoundary) {
            // No character stands at the end; the last one is before it.
            QCOMPARE(at, None);
            QCOMPARE(before.end, offset);
            QCOMPARE(after, None);
            continue;
        }
        // At the end the unit is the last one.
        QVERIFY2(at.start <= offset && (offset < at.end || (atEnd && at.end == offset)), where);
        // Units lie side by side: the one before ends where the one at starts, or there is none
        // before only when the one at is first. The same holds for the one after at the other end.
        QVERIFY2(before == None ? at.start == 0 : before.end == at.start, where);
        QVERIFY2(after == None ? at.end == text.size() : after.start == at.end, where);
    }
    // Out of the text there is nothing; -1 stands for the end.
    QCOMPARE(ask(asked, UnitPlace::At, int(text.size()) + 1, boundary), None);
    QCOMPARE(ask(asked, UnitPlace::At, -3, boundary), None);
    // Before is the place compared, so -1 must reach the same last unit as the end offset does.
    QCOMPARE(ask(asked, UnitPlace::Before, -1, boundary), ask(asked, UnitPlace::Before, int(text.size()), boundary));
}

void TestAccessibility::unitsAnswerAsWritten_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
    QTest::addColumn<UnitPlace>("place");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("start");

    const auto word = QAccessible::WordBoundary;
    const auto character = QAccessible::CharBoundary;
    const auto sentence = QAccessible::SentenceBoundary;
    QTest::newRow("word at the end") << "cat" << word << UnitPlace::At << 3 << "cat" << 0;
    QTest::newRow("word in it") << "cat" << word << UnitPlace::At << 1 << "cat" << 0;
    QTest::newRow("nothing after the last word") << "cat" << word << UnitPlace::After << 3 << "" << -1;
    QTest::newRow("nothing before the first word") << "cat" << word << UnitPlace::Before << 2 << "" << -1;
    // With words, a blank between words is a unit of its own: "two words" at 3 gives " " 3..4.
    QTest::newRow("blank after a word") << "two words" << word << UnitPlace::At << 3 << " " << 3;
    QTest::newRow("second word") << "two words" << word << UnitPlace::After << 3 << "words" << 4;
    // At 9 the unit is "words" 4..9, so the unit before it is the blank 3..4.
    QTest::newRow("word before the end") << "two words" << word << UnitPlace::Before << 9 << " " << 3;
    QTest::newRow("word with accents") << QStringLiteral("d\u00E9j\u00E0 vu") << word << UnitPlace::At << 2
                                       << QStringLiteral("d\u00E9j\u00E0") << 0;
    QTest::newRow("no character at the end") << "cat" << character << UnitPlace::At << 3 << "" << -1;
    QTest::newRow("last character before the end") << "cat" << character << UnitPlace::Before << 3 << "t" << 2;
    // Index 2 is the "e" and index 3 its combining mark, so asking at the mark gives the whole
    // grapheme 2..4.
    QTest::newRow("accent joined to its letter")
        << QStringLiteral("cre\u0300me") << character << UnitPlace::At << 3 << QStringLiteral("e\u0300") << 2;
    // After offset 0 comes the surrogate pair at 1..3, returned whole.
    QTest::newRow("both halves of a pair")
        << QStringLiteral("a\U0001F600b") << character << UnitPlace::After << 0 << QStringLiteral("\U0001F600") << 1;
    QTest::newRow("last sentence at the end") << "Hi. Bye!" << sentence << UnitPlace::At << 8 << "Bye!" << 4;
    // A sentence keeps its trailing blank: "Hi. " is 0..4 and "Bye!" is 4..8.
    QTest::newRow("sentence with its blank") << "Hi. Bye!" << sentence << UnitPlace::Before << 8 << "Hi. " << 0;
    QTest::newRow("whole text") << "two words" << QAccessible::NoBoundary << UnitPlace::At << 9 << "two words" << 0;
    QTest::newRow("line with its feed") << "one\ntwo" << QAccessible::LineBoundary << UnitPlace::At << 2 << "one\n"
                                        << 0;
    QTest::newRow("empty text") << "" << word << UnitPlace::At << 0 << "" << -1;
}

void TestAccessibility::unitsAnswerAsWritten()
{
    QFETCH(QString, text);
    QFETCH(QAccessible::TextBoundaryType, boundary);
    QFETCH(UnitPlace, place);
    QFETCH(int, offset);
    QFETCH(QString, unit);
    QFETCH(int, start);
    // The expected end is derived from the start and the text's length: "words" at 4 gives 4..9. A
    // negative start gives -1..-1, which is None.
    const Unit expected {unit, start, start < 0 ? -1 : start + int(unit.size())};

    QCOMPARE(ask(textOf(lineEditWith(text)), place, offset, boundary), expected);
}

// The question that Qt's own line edit never answers, asked of the window's
// search box where the caret stands after typing.
void TestAccessibility::searchBoxAnswersTheWordAtItsEnd()
{
    openActive();
    QTest::keyClicks(txtCari(*window), "catch");
    QAccessibleTextInterface *search = textOf(txtCari(*window));

    // Typing leaves the caret at the end, 5, for "catch".
    QCOMPARE(search->cursorPosition(), 5);
    QCOMPARE(ask(search, UnitPlace::At, 5, QAccessible::WordBoundary), (Unit {"catch", 0, 5}));
    // Asked with -2, the box gives the same unit as at the caret's offset 5.
    QCOMPARE(ask(search, UnitPlace::At, -2, QAccessible::SentenceBoundary), (Unit {"catch", 0, 5}));
}

void TestAccessibility::lineEditKeepsWhatQtTells()
{
    // Checks that the installed interface still answers, like the rest of a line edit's interface:
    // role, value, description, state, text ranges, selection and editing.
    QLineEdit *edit = lineEditWith("two words");
    edit->setToolTip("tip");
    QAccessibleInterface *told = QAccessible::queryAccessibleInterface(edit);
    QAccessibleTextInterface *text = told->textInterface();
    QAccessibleEditableTextInterface *editable = told->editableTextInterface();
    QVERIFY(text);
    QVERIFY(editable);

    QCOMPARE(told->role(), QAccessible::EditableText);
    QCOMPARE(told->text(QAccessible::Value), "two words");
    QCOMPARE(told->text(QAccessible::Description), "tip");
    QVERIFY(told->state().editable);
    QVERIFY(!told->state().readOnly);
    edit->setReadOnly(true);
    QVERIFY(told->state().readOnly);
    edit->setReadOnly(false);

    QCOMPARE(text->text(4, 9), "words");
    // An end past the text is cut at the text's end, and a reversed range gives empty text.
    QCOMPARE(text->text(4, 100), "words");
    QCOMPARE(text->text(5, 2), "");
    text->setCursorPosition(2);
    QCOMPARE(edit->cursorPosition(), 2);
    text->setSelection(0, 4, 9);
    QCOMPARE(edit->selectedText(), "words");
    QCOMPARE(text->selectionCount(), 1);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(start, 4);
    QCOMPARE(end, 9);
    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);

    // "two" becomes "many", giving "many words". Then "!" goes at 10, the end, and 0..5 removes
    // "many ", leaving "words!".
    editable->replaceText(0, 3, "many");
    QCOMPARE(edit->text(), "many words");
    editable->insertText(10, "!");
    editable->deleteText(0, 5);
    QCOMPARE(edit->text(), "words!");
    told->setText(QAccessible::Value, "new");
    QCOMPARE(edit->text(), "new");
}

void TestAccessibility::hiddenTextIsNotReadOut()
{
    QLineEdit *edit = lineEditWith("secret");
    edit->setEchoMode(QLineEdit::Password);
    QAccessibleInterface *told = QAccessible::queryAccessibleInterface(edit);

    // The value is masked, while the text interface gives nothing and no unit, so the real letters
    // are not reachable through it.
    QCOMPARE(told->text(QAccessible::Value), "******");
    QVERIFY(told->state().passwordEdit);
    QCOMPARE(told->textInterface()->text(0, 6), "");
    QCOMPARE(ask(told->textInterface(), UnitPlace::At, 2, QAccessible::WordBoundary), None);
}

// The character found at the middle of a character's rectangle is that
// character, wherever the caret is.
void TestAccessibility::charactersAreFoundWhereTheyAreDrawn()
{
    QLineEdit *edit = lineEditWith("two words");
    // The edit is shown at a fixed size so its characters have real rectangles on screen.
    edit->resize(200, edit->sizeHint().height());
    edit->show();
    QVERIFY(QTest::qWaitForWindowExposed(edit));
    QAccessibleTextInterface *text = textOf(edit);

    // The check is repeated with the caret at the start and at the end of "two words".
    for (int caret : {0, 9}) {
        edit->setCursorPosition(caret);
        int previousRight = -1;
        for (int offset = 0; offset < 9; ++offset) {
            const QRect character = text->characterRect(offset);
            QVERIFY2(character.isValid(), QByteArray::number(offset));
            // Rectangles run left to right without overlap, and the centre of each maps back to
            // its own offset.
            QVERIFY(character.left() >= previousRight);
            previousRight = character.right();
            QCOMPARE(text->offsetAtPoint(character.center()), offset);
        }
    }
    // Offset 9 is the end of the text, where no character is drawn.
    QCOMPARE(text->characterRect(9), QRect());
}

void TestAccessibility::controlsHaveNames_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    QTest::newRow("search box") << "main"
                                << "txtCari"
                                << "Cari Kata";
    QTest::newRow("word list") << "main"
                               << "lstData"
                               << "Daftar Kata";
    QTest::newRow("meaning box") << "main"
                                 << "txtData"
                                 << "Arti";
    QTest::newRow("word field") << "entry"
                                << "txtKata"
                                << "Kata";
    QTest::newRow("meaning field") << "entry"
                                   << "txtArti"
                                   << "Arti";
    QTest::newRow("find field") << "find"
                                << "txtCariArti"
                                << "Kata dalam arti";
    QTest::newRow("find results") << "find"
                                  << "lstHasil"
                                  << "Hasil";
}

void TestAccessibility::controlsHaveNames()
{
    QFETCH(QString, form);
    QFETCH(QString, control);
    QFETCH(QString, name);
    window = openWindow(folder->path(), Entries);
    frmEdit entry(window->session());
    frmCariArti find(window->session().lines());
    // Both dialogs are built for every row; the form column picks which widget to search for the
    // control.
    QWidget *holder = form == "main" ? static_cast<QWidget *>(window.get())
        : form == "entry"            ? static_cast<QWidget *>(&entry)
                                     : static_cast<QWidget *>(&find);

    QWidget *named = holder->findChild<QWidget *>(control);
    QVERIFY(named);
    QCOMPARE(nameOf(named), name);
}

void TestAccessibility::namesInEnglish()
{
    (void)useLanguageOf(QLocale(QStringLiteral("en_US")));
    window = openWindow(folder->path(), Entries);
    frmCariArti find(window->session().lines());

    QCOMPARE(nameOf(txtCari(*window)), "Search for a word");
    QCOMPARE(nameOf(lstData(*window)), "Word list");
    QCOMPARE(nameOf(txtData(*window)), "Meaning");
    QCOMPARE(nameOf(find.txtCariArti), "Words in the meaning");
    QCOMPARE(nameOf(find.lstHasil), "Results");
}

void TestAccessibility::labelsNameTheirFields_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");

    QTest::newRow("main window's search") << "Label1"
                                          << "txtCari"
                                          << "Search";
    QTest::newRow("entry dialog's word") << "Label1"
                                         << "txtKata"
                                         << "Kata";
    QTest::newRow("entry dialog's meaning") << "Label2"
                                            << "txtArti"
                                            << "Arti";
}

void TestAccessibility::labelsNameTheirFields()
{
    QFETCH(QString, label);
    QFETCH(QString, field);
    QFETCH(QString, text);
    window = openWindow(folder->path(), Entries);
    frmEdit entry(window->session());
    // txtCari is on the main window; the other fields are in the entry dialog.
    QWidget *holder = field == "txtCari" ? static_cast<QWidget *>(window.get()) : &entry;

    auto *labelling = holder->findChild<QLabel *>(label);
    QWidget *labelled = holder->findChild<QWidget *>(field);
    // The label must be the field's buddy, and the field must report exactly one Label relation,
    // pointing back at that label.
    QCOMPARE(labelling->buddy(), labelled);
    QCOMPARE(labelling->text(), text);
    const auto labels = QAccessible::queryAccessibleInterface(labelled)->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), labelling);
}

void TestAccessibility::typingTellsTheEntryFound_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("told");

    QTest::newRow("a word") << "cat" << QList<int> {} << "cat: kucing";
    QTest::newRow("the start of a word") << "d" << QList<int> {} << "dog: anjing";
    // Down and Up move to the next and previous rows from cat: catch and apple.
    QTest::newRow("down from a word") << "cat" << QList<int> {Qt::Key_Down} << "catch: menangkap";
    QTest::newRow("up from a word") << "cat" << QList<int> {Qt::Key_Up} << "apple: apel";
    // "cax" matches nothing, so the entry that "ca" reached, cat, stays.
    QTest::newRow("a miss keeps the entry") << "cax" << QList<int> {} << "cat: kucing";
}

// The entry found is told as the search box's description, with an event,
// while the focus stays in the search box.
void TestAccessibility::typingTellsTheEntryFound()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, keys);
    QFETCH(QString, told);
    openActive();

    QTest::keyClicks(txtCari(*window), typed);
    for (int key : keys)
        QTest::keyClick(txtCari(*window), Qt::Key(key));

    QCOMPARE(descriptionOf(txtCari(*window)), told);
    // A miss may bring spelling suggestions after it.
    QVERIFY(announcements().contains(told));
    QVERIFY(!heardOf(QAccessible::DescriptionChanged).isEmpty());
    QCOMPARE(heardOf(QAccessible::DescriptionChanged).last().object, txtCari(*window));
    QCOMPARE(QApplication::focusWidget(), txtCari(*window));
    // The meaning box shows the same entry as "word =" followed by the meaning on the next line.
    // "cat: kucing" becomes "cat =\nkucing"; replace changes told, which is not used after this.
    QCOMPARE(meaningShown(*window), told.replace(": ", " =\n"));
}

void TestAccessibility::typingTheWholeWordSaysItsEntryAgain_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("told");
    // Only two are said for "cat": "c" reaches cat, "ca" stays on it and says nothing, and "cat"
    // completes it. For "catch", "catc" reaches catch and "catch" completes it, giving four. For
    // "cats", the miss says only its hint.
    QTest::newRow("a word") << "cat" << QStringList {"cat: kucing", "cat: kucing"};
    // Capitals reach the same entry as lower case.
    QTest::newRow("in capitals") << "CAT" << QStringList {"cat: kucing", "cat: kucing"};
    QTest::newRow("on to a longer word") << "catch"
                                         << QStringList {"cat: kucing", "cat: kucing", "catch: menangkap",
                                                         "catch: menangkap"};
    QTest::newRow("past the word") << "cats" << QStringList {"cat: kucing", "cat: kucing", "cats → cat"};
}

// A reader says each letter typed, over the entry its first letters reached:
// the whole word typed says the entry again; a miss does not say the entry
// that stays in view.
void TestAccessibility::typingTheWholeWordSaysItsEntryAgain()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, told);
    openActive();

    typeByKey(txtCari(*window), typed);

    QCOMPARE(announcements(), told);
    // Where a reader says it without calling it a notification.
    for (const Heard &said : heardOf(QAccessible::ObjectShow))
        QCOMPARE(said.announcedIn, QAccessible::StatusBar);
}

void TestAccessibility::keysOfOneEventAreSaidAsOne_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("the entry ended on") << "cat" << int(Qt::Key_Down) << QStringList {"catch: menangkap"};
    QTest::newRow("a hint taken back") << "cats" << int(Qt::Key_Backspace) << QStringList {"cat: kucing"};
    // "cat" then S, with no queued call delivered in between, is said as one text: the entry, then
    // ". ", then the hint.
    QTest::newRow("a hint kept") << "cat" << int(Qt::Key_S) << QStringList {"cat: kucing. cats → cat"};
}

// Keys typed fast reach the window in one event: what it ends on is said,
// once, not what each key passed on the way.
void TestAccessibility::keysOfOneEventAreSaidAsOne()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QStringList, told);
    openActive();

    QTest::keyClicks(txtCari(*window), typed);
    QTest::keyClick(txtCari(*window), Qt::Key(key));

    QCOMPARE(announcements(), told);
}

void TestAccessibility::enterSaysTheEntryOnce_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("told");

    QTest::newRow("a head word") << "cat"
                                 << "cat: kucing";
    // Forms such as "cats" and "dogs" say their base entry, and "catc" says the entry it starts.
    QTest::newRow("a form of the entry shown") << "cats"
                                               << "cat: kucing";
    QTest::newRow("a form of another entry") << "dogs"
                                             << "dog: anjing";
    QTest::newRow("the start of a word") << "catc"
                                         << "catch: menangkap";
}

// Enter says the entry shown, once: whether it moves the selection or leaves
// it where typing put it.
void TestAccessibility::enterSaysTheEntryOnce()
{
    QFETCH(QString, typed);
    QFETCH(QString, told);
    openActive();
    QTest::keyClicks(txtCari(*window), typed);
    // Only what Enter causes is kept.
    forgetHeard();

    QTest::keyClick(txtCari(*window), Qt::Key_Return);

    QCOMPARE(announcements(), QStringList {told});
    // The selected row is the text before the colon: "catch: menangkap" gives "catch".
    QCOMPARE(lstData(*window)->selectedText(), told.section(u':', 0, 0));
}

void TestAccessibility::hintIsTold_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("told");

    QTest::newRow("a base form") << "cats"
                                 << "cats → cat";
    QTest::newRow("spelling suggestions") << "dgo"
                                          << "Mungkin maksud Anda: dog";
    QTest::newRow("nothing near") << "xyzzy"
                                  << "Tidak ada: xyzzy";
}

// The hint is said when it shows, and its text is its line's name, while the
// focus stays in the search box.
void TestAccessibility::hintIsTold()
{
    QFETCH(QString, typed);
    QFETCH(QString, told);
    openActive();

    typeByKey(txtCari(*window), typed);

    // Retried, since the hint may appear after the keys are done. On failure, everything said is
    // printed, joined by " / ".
    QTRY_VERIFY2(!announcements().isEmpty() && announcements().last().startsWith(told),
                 qPrintable(announcements().join(" / ")));
    // The hint's name is the whole last announcement, which only had to start with the expected
    // text.
    QCOMPARE(lblHint(*window)->accessibleName(), announcements().last());
    QAccessibleInterface *hint = QAccessible::queryAccessibleInterface(lblHint(*window));
    QVERIFY(hint);
    QCOMPARE(hint->text(QAccessible::Name), announcements().last());
    QCOMPARE(QApplication::focusWidget(), txtCari(*window));
}

// With the focus on the hint, its name stays the whole hint and its
// description is the offer the keyboard is on, which a move says at once.
void TestAccessibility::offerTheKeyboardIsOnIsTold()
{
    openActive();
    QTest::keyClicks(txtCari(*window), "cath");
    // Retried until the hint for "cath" names its two offers.
    QTRY_COMPARE(nameOf(lblHint(*window)), "Mungkin maksud Anda: cat, catch");

    QTest::keyClick(txtCari(*window), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), lblHint(*window));
    // Tab moves the focus to the hint, whose description is then the first of the two offers.
    QCOMPARE(descriptionOf(lblHint(*window)), "cat, 1 dari 2");
    heard.clear();

    QTest::keyClick(lblHint(*window), Qt::Key_Right);
    QCOMPARE(announcements(), QStringList {"catch, 2 dari 2"});
    QCOMPARE(descriptionOf(lblHint(*window)), "catch, 2 dari 2");
    QCOMPARE(nameOf(lblHint(*window)), "Mungkin maksud Anda: cat, catch");

    // Return takes the offer the keyboard is on, so its entry is said last.
    QTest::keyClick(lblHint(*window), Qt::Key_Return);
    QCOMPARE(announcements().last(), "catch: menangkap");
}

void TestAccessibility::directionKeysAreTold_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("told");

    // F1 is tested only after F2, because the test presses F2 first for that row; otherwise F1
    // would change nothing.
    QTest::newRow("F2") << "" << int(Qt::Key_F2) << "Indonesia - Inggris"
                        << "Indonesia - Inggris";
    QTest::newRow("F1 after F2") << "" << int(Qt::Key_F1) << "Inggris - Indonesia"
                                 << "Inggris - Indonesia";
    // With "cat" in the box, the new direction's hint is joined after the direction with ". ".
    QTest::newRow("F2 with a hint after it") << "cat" << int(Qt::Key_F2) << "Indonesia - Inggris"
                                             << "Indonesia - Inggris. cat: ada di Inggris - Indonesia, F1";
}

// The direction is said, and then, in the same breath, the hint the text in
// the box has in the new direction.
void TestAccessibility::directionKeysAreTold()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, direction);
    QFETCH(QString, told);
    openActive();
    if (key == Qt::Key_F1)
        QTest::keyClick(txtCari(*window), Qt::Key_F2);
    typeByKey(txtCari(*window), typed);
    forgetHeard();

    QTest::keyClick(txtCari(*window), Qt::Key(key));

    // The title ends with the direction without spaces, for example "Indonesia-Inggris".
    QVERIFY(window->windowTitle().endsWith(QString(direction).remove(' ')));
    const QList<Heard> names = heardOf(QAccessible::NameChanged);
    // The window's name change is heard as well as the box's description change.
    QVERIFY(std::ranges::any_of(names, [this](const Heard &event) { return event.object == window.get(); }));
    QCOMPARE(descriptionOf(txtCari(*window)), direction);
    QCOMPARE(heardOf(QAccessible::DescriptionChanged).last().object, txtCari(*window));
    QCOMPARE(announcements(), QStringList {told});
}

// The caret shows only with the focus, which stays in the search box: the
// window looks as it did without one.
void TestAccessibility::meaningBoxHasACaretAndLooksTheSame()
{
    openActive();
    QTest::keyClicks(txtCari(*window), "cat");
    QPlainTextEdit *meaning = txtData(*window);
    QVERIFY(meaning->isReadOnly());
    // Two grabs, one with the box's flags as they are and one with mouse selection only, must be
    // identical. So keyboard selection adds nothing visible while the focus is elsewhere.
    const QImage withCaret = window->grab().toImage();
    meaning->setTextInteractionFlags(Qt::TextSelectableByMouse);
    const QImage withoutCaret = window->grab().toImage();
    QCOMPARE(withCaret, withoutCaret);
    // Both flags are restored before the caret is used.
    meaning->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);

    meaning->setFocus();
    QTest::keyClick(meaning, Qt::Key_Down);
    // Down moves the caret to the second block, the meaning line.
    QCOMPARE(meaning->textCursor().blockNumber(), 1);
    QCOMPARE(textOf(meaning)->cursorPosition(), meaning->textCursor().position());
    // Typing into the read-only box leaves the entry as it was.
    QTest::keyClicks(meaning, "x");
    QCOMPARE(meaningShown(*window), "cat =\nkucing");
}

void TestAccessibility::wordListTellsTheRowLeftAndTheRowSelected()
{
    openActive();
    QVERIFY(lstData(*window)->setSelectedPosition(0));
    forgetHeard();

    // Moving from row 0 to row 2 must yield exactly two list events besides Focus: apple left,
    // then catch selected. Both are recorded through hear's cell case.
    QVERIFY(lstData(*window)->setSelectedPosition(2));

    QList<Heard> selection;
    for (const Heard &event : std::as_const(heard)) {
        if (event.object == lstData(*window) && event.type != QAccessible::Focus)
            selection.append(event);
    }
    QCOMPARE(selection.size(), 2);
    QCOMPARE(selection.at(0).type, QAccessible::SelectionRemove);
    QCOMPARE(selection.at(0).row, "apple");
    QCOMPARE(selection.at(1).type, QAccessible::Selection);
    QCOMPARE(selection.at(1).row, "catch");
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(lstData(*window));
    QVERIFY(!list->child(0)->state().selected);
    QVERIFY(list->child(2)->state().selected);
}

void TestAccessibility::wordListGivesItsFocusToTheSelectedRow()
{
    openActive();
    QVERIFY(lstData(*window)->setSelectedPosition(1));
    forgetHeard();

    // Tab as the reason, as when a user tabs in.
    lstData(*window)->setFocus(Qt::TabFocusReason);

    // Retried, since the row's Focus event may come after setFocus returns. The last one must name
    // row 1, cat.
    QTRY_VERIFY(!heardOf(QAccessible::Focus).isEmpty() && heardOf(QAccessible::Focus).last().row == "cat");
    QCOMPARE(heardOf(QAccessible::Focus).last().object, lstData(*window));
    QCOMPARE(QAccessible::queryAccessibleInterface(lstData(*window))->focusChild()->text(QAccessible::Name), "cat");
}

void TestAccessibility::longListShowsTheRowsInViewAndTheCurrentOne_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("scrolledTo");
    QTest::newRow("the first") << 0 << 0;
    QTest::newRow("the middle") << 50000 << 50000;
    QTest::newRow("the last") << 99999 << 99999;
    // "Above the view" selects row 10 while scrolled to 70000, and "below" does the reverse, so
    // the current row lies outside the rows shown.
    QTest::newRow("above the view") << 10 << 70000;
    QTest::newRow("below the view") << 90000 << 20000;
}

// However long the list, a reader that walks its children walks a screenful,
// and finds among them the row it moved to, with its meaning's first sense.
void TestAccessibility::longListShowsTheRowsInViewAndTheCurrentOne()
{
    QFETCH(int, selected);
    QFETCH(int, scrolledTo);
    // Zero-padded to six digits, for example 42 becomes "w000042", so the words sort in the same
    // order as their numbers.
    const auto word = [](int n) { return QStringLiteral("w%1").arg(n, 6, 10, QLatin1Char('0')); };
    QByteArray entries;
    for (int n = 0; n < 100000; ++n)
        entries += word(n).toLatin1() + "\tarti " + QByteArray::number(n) + "; makna (a; b)\r\n";
    window = openWindow(folder->path(), entries);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    WordList *words = lstData(*window);
    QVERIFY(words->setSelectedPosition(selected));
    // Set after selecting, so the view stays where the row says, not where the selection scrolled
    // it.
    words->verticalScrollBar()->setValue(scrolledTo);
    words->setFocus();
    QVERIFY(words->hasFocus());

    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(words);
    // The list's children are only the rows in view and the current row, never all 100000.
    QVERIFY(list->childCount() >= 2);
    QVERIFY(list->childCount() < 100);
    QStringList names;
    for (int i = 0; i < list->childCount(); ++i)
        names.append(list->child(i)->text(QAccessible::Name));
    QStringList sorted = names;
    sorted.sort();
    QCOMPARE(names, sorted);
    // The top row shown is the scroll value, held back near the end so a full screen of rows is
    // still in view.
    QVERIFY(names.contains(word(std::min(scrolledTo, 100000 - words->rowsInView() + 1))));

    // The current row is reachable as the focus child even when it lies outside the view. Its
    // index and parent agree with the list.
    QAccessibleInterface *current = list->focusChild();
    QVERIFY(current);
    QCOMPARE(current->text(QAccessible::Name), word(selected));
    QCOMPARE(current->text(QAccessible::Description), QStringLiteral("arti %1").arg(selected));
    QVERIFY(current->state().focused);
    QCOMPARE(list->child(list->indexOfChild(current)), current);
    QCOMPARE(current->parent(), list);
    // How many rows, and which this is, a reader learns from the table.
    QCOMPARE(list->tableInterface()->rowCount(), 100000);
    QCOMPARE(list->tableInterface()->selectedRows(), QList<int> {selected});
    QCOMPARE(current->tableCellInterface()->rowIndex(), selected);
    QCOMPARE(list->tableInterface()->cellAt(selected, 0), current);
}

// The first Down from the find field, and any later one, ends with the
// focus on the result row, not on the list around it.
void TestAccessibility::findDialogFocusesTheResultsBeforeTheirRow()
{
    window = openWindow(folder->path(), Entries);
    frmCariArti find(window->session().lines());
    find.show();
    find.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&find));
    QTest::keyClicks(find.txtCariArti, "an");

    // Run twice, putting the focus back in the field each time, so both the first Down and a later
    // one are checked.
    for (int downs = 0; downs < 2; ++downs) {
        find.txtCariArti->setFocus();
        forgetHeard();
        QTest::keyClick(find.txtCariArti, Qt::Key_Down);

        QCOMPARE(QApplication::focusWidget(), find.lstHasil);
        const QList<Heard> focus = heardOf(QAccessible::Focus);
        QVERIFY(!focus.isEmpty());
        QCOMPARE(focus.last().object, find.lstHasil);
        // The last Focus event, recorded against the list, names the first result row.
        QCOMPARE(focus.last().row, find.lstHasil->model()->index(0, 0).data().toString());
    }
}

void TestAccessibility::findDialogTellsTheCount_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("count");
    QTest::newRow("only inside longer words") << "an"
                                              << "2 hasil, 0 kata utuh";
    QTest::newRow("a whole word") << "kucing"
                                  << "1 hasil, 1 kata utuh";
}

void TestAccessibility::findDialogTellsTheCount()
{
    QFETCH(QString, query);
    QFETCH(QString, count);
    window = openWindow(folder->path(), Entries);
    frmCariArti find(window->session().lines());
    find.show();

    QTest::keyClicks(find.txtCariArti, query);

    // The count is the label's text and the description of both the field and the list, each with
    // its own event.
    QCOMPARE(find.lblJumlah->text(), count);
    QCOMPARE(descriptionOf(find.txtCariArti), count);
    QCOMPARE(descriptionOf(find.lstHasil), count);
    QList<QObject *> described;
    for (const Heard &event : heardOf(QAccessible::DescriptionChanged))
        described.append(event.object);
    QVERIFY(described.contains(find.txtCariArti));
    QVERIFY(described.contains(find.lstHasil));
    // Said by the reader as the description changes; a notification besides
    // would say it twice.
    QVERIFY(!announcements().contains(count));

    find.txtCariArti->clear();
    // Cleared, the field's description returns to the same text as its name.
    QCOMPARE(descriptionOf(find.txtCariArti), "Kata dalam arti");
}

// With the focus in the list, the reader says the row it moves to itself.
void TestAccessibility::movingInTheListIsNotAnnouncedTwice()
{
    openActive();
    lstData(*window)->setFocus();
    QVERIFY(lstData(*window)->hasFocus());
    forgetHeard();

    QTest::keyClick(lstData(*window), Qt::Key_Down);

    // Down moves the selection from row 0 to row 1 and adds no notification.
    QCOMPARE(lstData(*window)->selectedPosition(), 1);
    QCOMPARE(announcements(), QStringList());
}

void TestAccessibility::undoAndRedoAreTold_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("status");
    QTest::newRow("undo") << int(Qt::Key_Z) << "cat: kucing. Diurungkan: hapus \"cat\""
                          << "Diurungkan: hapus \"cat\"";
    QTest::newRow("redo") << int(Qt::Key_Y) << "apple: apel. Diulangi: hapus \"cat\""
                          << "Diulangi: hapus \"cat\"";
}

// Said last, after the entry the change leaves in view, in one utterance, and
// shown on the status line, which a reader reads again on demand.
void TestAccessibility::undoAndRedoAreTold()
{
    QFETCH(int, key);
    QFETCH(QString, told);
    QFETCH(QString, status);
    openActive();
    // Removes the entry at row 1, which the expected texts name as cat. For redo, it is undone
    // first so there is something to redo.
    QVERIFY(window->session().remove(window->session().target(1)));
    if (key == Qt::Key_Y)
        QVERIFY(window->session().undo());
    forgetHeard();

    // The shortcut is pressed in the search box, where the focus must still be afterwards.
    QTest::keyClick(txtCari(*window), Qt::Key(key), Qt::ControlModifier);

    // One text: the entry left in view, then ". ", then the status line's text. After undo, cat is
    // back in view; after redo, it is gone again and apple is shown.
    QCOMPARE(announcements(), QStringList {told});
    QAccessibleInterface *line = QAccessible::queryAccessibleInterface(window->findChild<QLabel *>("lblStatus"));
    QVERIFY(line);
    QCOMPARE(line->text(QAccessible::Name), status);
    QCOMPARE(QApplication::focusWidget(), txtCari(*window));
}

// QTEST_MAIN builds the application whose platform integration initTestCase turns on. The moc
// include after it supplies the meta-object for this file's Q_OBJECT class.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

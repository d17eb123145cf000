/*
 * Drives a WordList widget showing a LineTable of tab-separated lines, through its calls, keys,
 * clicks, the wheel and the accessibility interface. init builds a fresh list over a three-entry
 * table for every test, and showLongList swaps in two hundred entries sized to exactly ten visible
 * rows for the paging and scrolling tests. The tests check when selectionEvent fires relative to
 * setSelectedPosition, which positions are refused, that filling the list never fires it, and that
 * a word too wide for its row is drawn just as a shorter one ending in an ellipsis.
 */
#include "store/linetable.h"
#include "ui/wordlist.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

// What the windows rely on from the word list: positions, the selection
// event and when it comes, and the finds.
class TestWordList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void settingThePositionRaisesTheEventBeforeItReturns_data();
    void settingThePositionRaisesTheEventBeforeItReturns();
    void positionOutsideTheListIsRefused_data();
    void positionOutsideTheListIsRefused();
    void fillingRaisesNoEvent();
    void selectByTextIgnoresCase();
    void hidingKeepsItemsAndSelection();
    void keysMoveTheSelectionAndKeepItInView_data();
    void keysMoveTheSelectionAndKeepItInView();
    void clickingARowSelectsIt();
    void typedLettersSelectTheFirstWordTheyBegin();
    void scrollingLeavesTheSelection();
    void assistiveTechnologySeesTheWordsAndTheSelection();
    void wordTooWideEndsInAnEllipsis_data();
    void wordTooWideEndsInAnEllipsis();

private:
    void showLongList();

    // Recreated by init for every test, so no selection, size or table carries over.
    std::unique_ptr<WordList> list;
    // showTable is given only its address, so the table lives in the fixture beside the list
    // rather than in a test's locals.
    LineTable lines;
};

// Words w000 to w199, in a list of ten whole rows.
void TestWordList::showLongList()
{
    QByteArray bytes;
    // Three-digit padding, as in w007, means the typed text W12 first matches w120, since w012
    // begins w01.
    for (int i = 0; i < 200; ++i)
        bytes += "w" + QByteArray::number(i).rightJustified(3, '0') + "\tarti\r\n";
    lines = LineTable::fromFileBytes(bytes);
    list->showTable(&lines);
    // The frame is added so the viewport holds exactly ten rows, which the paging expectations
    // depend on.
    const int frame = 2 * list->frameWidth();
    list->resize(120, 10 * list->rowRect(0).height() + frame);
    // Waits until the list is shown so row rectangles and viewport sizes are real before keys or
    // clicks.
    QVERIFY(QTest::qWaitForWindowExposed(list.get()));
}

void TestWordList::init()
{
    list = std::make_unique<WordList>();
    // Banana is capitalised so the case-insensitive finds have a case to ignore.
    lines = LineTable::fromFileBytes("apple\tapel\r\nBanana\tpisang\r\ncat\tkucing\r\n");
    list->showTable(&lines);
    list->show();
}

void TestWordList::settingThePositionRaisesTheEventBeforeItReturns_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("text");

    QTest::newRow("to another entry") << 0 << 2 << "cat";
    // Minus one means no selection and is a valid position; the selected text is then empty.
    QTest::newRow("to no selection") << 1 << -1 << "";
    QTest::newRow("from no selection") << -1 << 1 << "Banana";
}

void TestWordList::settingThePositionRaisesTheEventBeforeItReturns()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, text);
    // The starting position is set before connecting, so only the change under test is recorded.
    QVERIFY(list->setSelectedPosition(from));
    QList<int> seen;
    // Records the position at signal time: a single entry equal to to shows one event, raised
    // synchronously, with the new position already stored.
    connect(list.get(), &WordList::selectionEvent, this, [&] { seen += list->selectedPosition(); });

    QVERIFY(list->setSelectedPosition(to));

    QCOMPARE(seen, QList<int> {to});
    QCOMPARE(list->selectedPosition(), to);
    QCOMPARE(list->selectedText(), text);
}

void TestWordList::positionOutsideTheListIsRefused_data()
{
    QTest::addColumn<int>("position");
    QTest::newRow("below minus one") << -2;
    // With three entries the valid positions run from -1 to 2, so 3 is the first one out.
    QTest::newRow("one past the last") << 3;
}

void TestWordList::positionOutsideTheListIsRefused()
{
    QFETCH(int, position);
    QVERIFY(list->setSelectedPosition(1));
    QSignalSpy events(list.get(), &WordList::selectionEvent);

    // A refused position returns false, keeps the old selection and raises no event.
    QVERIFY(!list->setSelectedPosition(position));

    QCOMPARE(list->selectedPosition(), 1);
    QCOMPARE(events.count(), 0);
}

void TestWordList::fillingRaisesNoEvent()
{
    QVERIFY(list->setSelectedPosition(1));
    QSignalSpy events(list.get(), &WordList::selectionEvent);

    // A null table empties the list and clears the selection without an event.
    list->showTable(nullptr);
    QCOMPARE(list->selectedPosition(), -1);
    const LineTable other = LineTable::fromFileBytes("x\t1\r\ny\t2\r\n");
    list->showTable(&other);

    QCOMPARE(events.count(), 0);
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->selectedText(), QString());
    // Finds use the new table at once and ignore case.
    QCOMPARE(list->prefixFind(u"Y"), 1);
}

void TestWordList::selectByTextIgnoresCase()
{
    QCOMPARE(list->exactFind(u"BANANA"), 1);
    QCOMPARE(list->exactFind(u"banan"), -1);
    // An empty prefix finds nothing, though every word starts with it.
    QCOMPARE(list->prefixFind(u""), -1);

    QVERIFY(list->selectByText(u"banana"));
    QCOMPARE(list->selectedText(), QString("Banana"));
    // A failed selectByText leaves the earlier selection in place.
    QVERIFY(!list->selectByText(u"dog"));
    QCOMPARE(list->selectedPosition(), 1);
}

void TestWordList::hidingKeepsItemsAndSelection()
{
    QVERIFY(list->setSelectedPosition(2));

    list->hide();
    list->show();

    QCOMPARE(list->count(), 3);
    QCOMPARE(list->selectedPosition(), 2);
}

void TestWordList::keysMoveTheSelectionAndKeepItInView_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");

    QTest::newRow("Down steps to the next word") << 5 << int(Qt::Key_Down) << 6;
    // Row 9 is the bottom visible row, so Down must scroll for row 10 to be shown, which the
    // viewport check confirms.
    QTest::newRow("Down past the bottom row scrolls") << 9 << int(Qt::Key_Down) << 10;
    QTest::newRow("Up steps to the word before") << 5 << int(Qt::Key_Up) << 4;
    QTest::newRow("Up stays on the first word") << 0 << int(Qt::Key_Up) << 0;
    QTest::newRow("Down stays on the last word") << 199 << int(Qt::Key_Down) << 199;
    QTest::newRow("Down with nothing selected takes the first word") << -1 << int(Qt::Key_Down) << 0;
    // A page is ten rows less one, so 0 moves to 9 and 50 back to 41.
    QTest::newRow("Page Down moves a view less one row") << 0 << int(Qt::Key_PageDown) << 9;
    // 195 plus nine would pass the end, so the move stops at 199.
    QTest::newRow("Page Down stops at the last word") << 195 << int(Qt::Key_PageDown) << 199;
    QTest::newRow("Page Up moves a view less one row") << 50 << int(Qt::Key_PageUp) << 41;
    QTest::newRow("Home takes the first word") << 120 << int(Qt::Key_Home) << 0;
    QTest::newRow("End takes the last word") << 3 << int(Qt::Key_End) << 199;
}

void TestWordList::keysMoveTheSelectionAndKeepItInView()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    showLongList();
    QVERIFY(list->setSelectedPosition(from));
    QSignalSpy events(list.get(), &WordList::selectionEvent);

    QTest::keyClick(list.get(), Qt::Key(key));

    QCOMPARE(list->selectedPosition(), to);
    // An unchanged selection, as on the first or last word, raises no event.
    QCOMPARE(events.count(), from == to ? 0 : 1);
    // The new row must lie wholly inside the viewport, not just partly.
    QVERIFY(list->viewport()->rect().contains(list->rowRect(to)));
}

void TestWordList::clickingARowSelectsIt()
{
    showLongList();
    QSignalSpy events(list.get(), &WordList::selectionEvent);

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->rowRect(3).center());
    QCOMPARE(list->selectedText(), QString("w003"));
    QCOMPARE(events.count(), 1);
    // Below the last word of a short list nothing is hit.
    const LineTable few = LineTable::fromFileBytes("only\tsatu\r\n");
    list->showTable(&few);
    // Row 4 lies below the only entry, so the click selects nothing and the position stays -1.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->rowRect(4).center());
    QCOMPARE(list->selectedPosition(), -1);
}

void TestWordList::typedLettersSelectTheFirstWordTheyBegin()
{
    showLongList();

    // The three letters together must act as the one prefix W12, found ignoring case.
    QTest::keyClicks(list.get(), "W12");

    QCOMPARE(list->selectedText(), QString("w120"));
    // The found word is scrolled to the top row, not merely into view.
    QCOMPARE(list->topPosition(), 120);
}

void TestWordList::scrollingLeavesTheSelection()
{
    showLongList();
    QVERIFY(list->setSelectedPosition(2));
    QSignalSpy events(list.get(), &WordList::selectionEvent);

    QTest::keyClick(list.get(), Qt::Key_End);
    // End selects 199 and scrolls so the last ten rows, 190 to 199, fill the view.
    QCOMPARE(list->topPosition(), 190);
    const QPoint centre = list->viewport()->rect().center();
    // One notch of 120 units upward, which scrolls by the system's wheel line count.
    QWheelEvent wheelUp(centre, list->viewport()->mapToGlobal(centre), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
    QApplication::sendEvent(list->viewport(), &wheelUp);

    QCOMPARE(list->topPosition(), 190 - QApplication::wheelScrollLines());
    QCOMPARE(list->selectedPosition(), 199);
    // Only the End key raised an event; the wheel moved the view and kept 199 selected.
    QCOMPARE(events.count(), 1);
}

void TestWordList::assistiveTechnologySeesTheWordsAndTheSelection()
{
    QAccessibleInterface *listed = QAccessible::queryAccessibleInterface(list.get());
    QVERIFY(listed);
    // The list presents itself as a table whose cells are its entries.
    QCOMPARE(listed->role(), QAccessible::Table);
    QCOMPARE(listed->childCount(), 3);
    QVERIFY(list->setSelectedPosition(1));

    QAccessibleInterface *banana = listed->child(1);
    QVERIFY(banana);
    QCOMPARE(banana->role(), QAccessible::Cell);
    // A cell's description is the meaning after the TAB, and its name the head word.
    QCOMPARE(banana->text(QAccessible::Description), QString("pisang"));
    QCOMPARE(banana->text(QAccessible::Name), QString("Banana"));
    QVERIFY(banana->state().selected);
    QVERIFY(!listed->child(0)->state().selected);
    // Asking for the same child again gives the same interface object, so the one held can be
    // compared.
    QCOMPARE(listed->child(1), banana);
    QCOMPARE(listed->indexOfChild(banana), 1);
    QCOMPARE(listed->childAt(banana->rect().center().x(), banana->rect().center().y()), banana);
    // Index 3 is past the three entries and gives no child.
    QCOMPARE(listed->child(3), nullptr);

    // A shorter table leaves a row that is no longer there.
    const LineTable one = LineTable::fromFileBytes("x\t1\r\n");
    list->showTable(&one);
    QCOMPARE(listed->childCount(), 1);
    // The interface held for a removed row reports itself invalid rather than standing for another
    // entry.
    QVERIFY(!banana->isValid());
}

QTEST_MAIN(TestWordList)
#include "tst_wordlist.moc"

void TestWordList::wordTooWideEndsInAnEllipsis_data()
{
    // Both an unselected and a selected row are compared, since selection changes how a row is
    // drawn.
    QTest::addColumn<int>("selected");

    QTest::newRow("not selected") << 1;
    QTest::newRow("selected") << 0;
}

// The row looks exactly as a shorter word ending in "..." (0x85) does in a
// list wide enough for it: what was drawn too wide leaves no trace.
void TestWordList::wordTooWideEndsInAnEllipsis()
{
    QFETCH(int, selected);
    // Far wider than the 120-pixel list, so it must be cut.
    const QByteArray word = "pneumonoultramicroscopicsilicovolcanoconiosis";
    WordList wide;
    const auto rowsShowing = [selected](WordList &shower, LineTable &table, const QByteArray &first) {
        table = LineTable::fromFileBytes(first + "\tarti\r\nshort\tpendek\r\n");
        shower.showTable(&table);
        (void)shower.setSelectedPosition(selected);
        return shower.viewport()->grab().toImage();
    };
    // Both lists get the same height so the narrow grab can be matched against the top-left part
    // of the wide one.
    list->resize(120, 80);
    wide.resize(1000, 80);
    wide.show();
    QVERIFY(QTest::qWaitForWindowExposed(list.get()));
    QVERIFY(QTest::qWaitForWindowExposed(&wide));
    const QImage cut = rowsShowing(*list, lines, word);
    LineTable wideLines;
    bool matched = false;
    // Tries ever longer beginnings of the word, each followed by the ellipsis character, in the
    // wide list until one matches.
    for (qsizetype kept = 0; kept < word.size() && !matched; ++kept) {
        const QImage whole = rowsShowing(wide, wideLines, word.first(kept) + "\x85");
        // Compares pixel for pixel over the narrow grab's size; any trace left by the full word
        // keeps every attempt from matching.
        matched = whole.copy(QRect(QPoint(0, 0), cut.size())) == cut;
    }
    QVERIFY(matched);
}

#include "linetable.h"
#include "wordlist.h"

#include <QSignalSpy>
#include <QTest>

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

private:
    std::unique_ptr<WordList> list;
    LineTable lines;
};

void TestWordList::init()
{
    list = std::make_unique<WordList>();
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
    QTest::newRow("to no selection") << 1 << -1 << "";
    QTest::newRow("from no selection") << -1 << 1 << "Banana";
}

void TestWordList::settingThePositionRaisesTheEventBeforeItReturns()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, text);
    QVERIFY(list->setSelectedPosition(from));
    QList<int> seen;
    connect(list.get(), &WordList::selectionEvent, this, [&] { seen += list->selectedPosition(); });

    QVERIFY(list->setSelectedPosition(to));

    QCOMPARE(seen, QList<int>{to});
    QCOMPARE(list->selectedPosition(), to);
    QCOMPARE(list->selectedText(), text);
}

void TestWordList::positionOutsideTheListIsRefused_data()
{
    QTest::addColumn<int>("position");
    QTest::newRow("below minus one") << -2;
    QTest::newRow("one past the last") << 3;
}

void TestWordList::positionOutsideTheListIsRefused()
{
    QFETCH(int, position);
    QVERIFY(list->setSelectedPosition(1));
    QSignalSpy events(list.get(), &WordList::selectionEvent);

    QVERIFY(!list->setSelectedPosition(position));

    QCOMPARE(list->selectedPosition(), 1);
    QCOMPARE(events.count(), 0);
}

void TestWordList::fillingRaisesNoEvent()
{
    QVERIFY(list->setSelectedPosition(1));
    QSignalSpy events(list.get(), &WordList::selectionEvent);

    list->showTable(nullptr);
    QCOMPARE(list->selectedPosition(), -1);
    const LineTable other = LineTable::fromFileBytes("x\t1\r\ny\t2\r\n");
    list->showTable(&other);

    QCOMPARE(events.count(), 0);
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->selectedText(), QString());
    QCOMPARE(list->prefixFind(u"Y"), 1);
}

void TestWordList::selectByTextIgnoresCase()
{
    QCOMPARE(list->exactFind(u"BANANA"), 1);
    QCOMPARE(list->exactFind(u"banan"), -1);
    QCOMPARE(list->prefixFind(u""), -1);

    QVERIFY(list->selectByText(u"banana"));
    QCOMPARE(list->selectedText(), QString("Banana"));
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

QTEST_MAIN(TestWordList)
#include "tst_wordlist.moc"

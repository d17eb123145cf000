#include "app/handedlookups.h"
#include "fixture.h"
#include "instance/handover.h"
#include "instance/instanceclaim.h"
#include "ui/frmmain.h"
#include "ui/searchhint.h"
#include "ui/windowparts.h"
#include "ui/wordlist.h"

#include <QAction>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <future>

// A word handed to the window, by a later start or at its own start: the
// entry it reaches is selected, the direction turned round when only the
// other dictionary has it, and a window a later start reaches comes up.
static const QByteArray EnId = "book\tbuku\r\n"
                               "bookcase\trak buku\r\n"
                               "child\tanak\r\n"
                               "house\trumah\r\n";
static const QByteArray IdEn = "baca\tread\r\n"
                               "buku\tbook\r\n"
                               "rumah\thouse\r\n";

class TestWindowLookUp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lookUpSelectsTheEntryReached_data();
    void lookUpSelectsTheEntryReached();
    void aHandedWordReachesAMinimisedWindow_data();
    void aHandedWordReachesAMinimisedWindow();

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<frmMain> window;
};

void TestWindowLookUp::init()
{
    dir = std::make_unique<QTemporaryDir>();
    writeBytes(dir->filePath("en-id.kvx"), EnId);
    writeBytes(dir->filePath("id-en.kvx"), IdEn);
    window = std::make_unique<frmMain>(dir->path());
    window->show();
}

void TestWindowLookUp::cleanup()
{
    window.reset();
    dir.reset();
}

void TestWindowLookUp::lookUpSelectsTheEntryReached_data()
{
    QTest::addColumn<bool>("startIndonesian");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("endIndonesian");
    QTest::addColumn<QString>("selected");

    QTest::newRow("the head word") << false << "Book" << false << "book";
    // A prefix of bookcase: typing would land on book, the look-up must not.
    QTest::newRow("the head word, not a longer one") << false << "bookcase" << false << "bookcase";
    QTest::newRow("a base form") << false << "children" << false << "child";
    QTest::newRow("a base form behind punctuation") << false << "houses," << false << "house";
    QTest::newRow("a spelling") << false << "hosue" << false << "house";
    QTest::newRow("only in the other direction") << false << "membaca" << true << "baca";
    QTest::newRow("back from the other direction") << true << "children" << false << "child";
    // Both have it: the direction shown stays.
    QTest::newRow("in both directions") << true << "buku" << true << "buku";
    QTest::newRow("nothing anywhere") << false << "xqzv" << false << "book";
}

void TestWindowLookUp::lookUpSelectsTheEntryReached()
{
    QFETCH(bool, startIndonesian);
    QFETCH(QString, word);
    QFETCH(bool, endIndonesian);
    QFETCH(QString, selected);

    if (startIndonesian)
        mnuIdEn(*window)->trigger();
    window->lookUp(word);

    QCOMPARE(mnuIdEn(*window)->isChecked(), endIndonesian);
    QCOMPARE(txtCari(*window)->text(), word);
    QCOMPARE(lstData(*window)->selectedText(), selected);
    // The hint runs as for typing: Enter would choose the same entry.
    if (const qsizetype offered = lblHint(*window)->firstOffer(); offered >= 0)
        QCOMPARE(lstData(*window)->itemText(int(offered)), selected);
}

void TestWindowLookUp::aHandedWordReachesAMinimisedWindow_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selected");

    QTest::newRow("a word") << "children"
                            << "children"
                            << "child";
    QTest::newRow("no word, only to the front") << ""
                                                << "hou"
                                                << "house";
}

void TestWindowLookUp::aHandedWordReachesAMinimisedWindow()
{
    QFETCH(QString, word);
    QFETCH(QString, text);
    QFETCH(QString, selected);

    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    Result<std::unique_ptr<RequestServer>> server = ServeOrHandOver(QString());
    QVERIFY2(server && *server, server ? "handed over" : qPrintable(server.error().describe()));
    ServeLookUps(**server, *window);
    QTest::keyClicks(txtCari(*window), "hou");
    window->showMinimized();

    // The starter waits on its socket; the window answers in this thread.
    std::future<Result<bool>> handed = std::async(std::launch::async, [&word] { return HandOver(word); });
    QTRY_VERIFY(handed.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
    const Result<bool> taken = handed.get();
    QVERIFY2(taken && *taken, taken ? "nobody took it" : qPrintable(taken.error().describe()));

    QVERIFY(!window->isMinimized());
    QVERIFY(window->isVisible());
    // Looked up once the burst of hand-overs is over.
    QTRY_COMPARE(txtCari(*window)->text(), text);
    QCOMPARE(lstData(*window)->selectedText(), selected);
}

QTEST_MAIN(TestWindowLookUp)
#include "tst_windowlookup.moc"

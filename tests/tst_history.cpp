#include "fixture.h"
#include "modal.h"
#include "ui/frmmain.h"
#include "ui/importdialogs.h"
#include "ui/messages.h"
#include "ui/searchhint.h"
#include "ui/windowparts.h"
#include "ui/wordlist.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// The history and the kept words in a real window over small dictionaries,
// with the user's state in a folder of its own that a new window reads again.
static const QByteArray EnId = "cat\tkucing\r\n"
                               "dog\tanjing\r\n"
                               "go\tpergi\r\n"
                               "study\tbelajar\r\n"
                               "tree\tpohon\r\n";
static const QByteArray IdEn = "baca\tread\r\n"
                               "makan\teat\r\n"
                               "rumah\thouse\r\n";

class TestHistory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void whatCountsAsALookUp_data();
    void whatCountsAsALookUp();
    void typingCountsOnlyTheWordRestedOn();
    void theEntryAMissLeftIsNoLookUp_data();
    void theEntryAMissLeftIsNoLookUp();
    void startingAndSwitchingAreNoLookUps();
    void backAndForwardAcrossDirections();
    void aNewLookUpDropsTheWayForward();
    void altArrowsReachTheHistoryFromTheSearchBox();
    void historyMenuListsTheLatestThirty();
    void clearingForgetsEverything();
    void historyAndKeptWordsOutliveTheWindow();
    void withoutAStateFolderNothingIsWritten();
    void aDamagedFileIsSetAside_data();
    void aDamagedFileIsSetAside();
    void aFailingFileIsToldOnce_data();
    void aFailingFileIsToldOnce();
    void ctrlDKeepsAndTakesOutTheEntry();
    void keptWordsListGoesToTheChosenWord();
    void exportIsWhatAFlashCardProgramImports();
    void exportFailureIsTold();

private:
    void openWindow();
    void lookUp(const QString &typed);
    QStringList historyMenu();
    QString selected() const { return lstData(*window)->selectedText(); }
    QString state(const QString &name) const { return QDir(stateDir->path()).filePath(name); }

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<QTemporaryDir> stateDir;
    std::unique_ptr<frmMain> window;
    QList<Message> messages;
};

void TestHistory::init()
{
    dir = std::make_unique<QTemporaryDir>();
    stateDir = std::make_unique<QTemporaryDir>();
    writeBytes(dir->filePath("en-id.kvx"), EnId);
    writeBytes(dir->filePath("id-en.kvx"), IdEn);
    messages.clear();
    openWindow();
}

void TestHistory::cleanup()
{
    clearNextAnswers();
    clearNextFileNames();
    window.reset();
}

void TestHistory::openWindow()
{
    window.reset();
    window = std::make_unique<frmMain>(dir->path());
    window->setStateFolder(stateDir->path());
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

// Types the word into an empty search box and presses Enter.
void TestHistory::lookUp(const QString &typed)
{
    txtCari(*window)->clear();
    QTest::keyClicks(txtCari(*window), typed);
    QTest::keyClick(txtCari(*window), Qt::Key_Return);
}

// The look-ups the history menu lists, as it shows them when opened.
QStringList TestHistory::historyMenu()
{
    emit mnuRiwayat(*window)->aboutToShow();
    QStringList words;
    for (QAction *action : mnuRiwayat(*window)->actions()) {
        if (!action->isSeparator() && action->objectName().isEmpty())
            words.append(action->text());
    }
    return words;
}

void TestHistory::whatCountsAsALookUp_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("counted");

    QTest::newRow("Enter in the search box") << "enter"
                                             << "study";
    QTest::newRow("a click on an entry in the list") << "click"
                                                     << "go";
    QTest::newRow("a move by keys in the list") << "list key"
                                                << "dog";
    QTest::newRow("a head word offered by the hint") << "hint"
                                                     << "study";
    QTest::newRow("a second on the entry") << "rest"
                                           << "tree";
    QTest::newRow("a word handed over by a later start") << "handed"
                                                         << "study";
}

void TestHistory::whatCountsAsALookUp()
{
    QFETCH(QString, how);
    QFETCH(QString, counted);

    if (how == "enter") {
        QTest::keyClicks(txtCari(*window), "studies");
        QTest::keyClick(txtCari(*window), Qt::Key_Return);
    } else if (how == "click") {
        QTest::mouseClick(lstData(*window)->viewport(), Qt::LeftButton, {}, lstData(*window)->rowRect(2).center());
    } else if (how == "list key") {
        lstData(*window)->setFocus();
        QTest::keyClick(lstData(*window), Qt::Key_Down);
    } else if (how == "hint") {
        QTest::keyClicks(txtCari(*window), "studies");
        emit lblHint(*window)->offerChosen(3);
    } else if (how == "handed") {
        window->lookUp("Studies,");
    } else {
        QTest::keyClicks(txtCari(*window), "tr");
        QCOMPARE(historyMenu(), QStringList());
        QTRY_COMPARE_WITH_TIMEOUT(historyMenu(), QStringList(counted), 3000);
    }

    QCOMPARE(selected(), counted);
    QCOMPARE(historyMenu(), QStringList(counted));
}

void TestHistory::theEntryAMissLeftIsNoLookUp_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("Enter") << "enter";
    QTest::newRow("a second on it") << "rest";
    QTest::newRow("a word handed over") << "handed";
}

// "dig" is an English word no head word is or begins with: the list stays
// on dog, where "d" took it, and dog was never sought.
void TestHistory::theEntryAMissLeftIsNoLookUp()
{
    QFETCH(QString, how);

    if (how == "handed") {
        window->lookUp("dig");
    } else {
        QTest::keyClicks(txtCari(*window), "dig");
        if (how == "enter")
            QTest::keyClick(txtCari(*window), Qt::Key_Return);
        else
            QTest::qWait(1500);
    }

    QCOMPARE(selected(), how == "handed" ? "cat" : "dog");
    QCOMPARE(historyMenu(), QStringList());
}

void TestHistory::typingCountsOnlyTheWordRestedOn()
{
    QTest::keyClicks(txtCari(*window), "d");
    QTest::keyClicks(txtCari(*window), "o");
    QTest::qWait(300);
    txtCari(*window)->clear();
    QTest::keyClicks(txtCari(*window), "t");

    QTRY_COMPARE_WITH_TIMEOUT(historyMenu(), QStringList("tree"), 3000);
    // Nothing counts twice for staying on it.
    QTest::qWait(1200);
    QCOMPARE(historyMenu(), QStringList("tree"));
}

void TestHistory::startingAndSwitchingAreNoLookUps()
{
    QCOMPARE(selected(), "cat");
    QTest::keyClick(txtCari(*window), Qt::Key_F2);
    QTest::qWait(1300);
    QCOMPARE(historyMenu(), QStringList());
    QTest::keyClick(txtCari(*window), Qt::Key_F1);
    QTest::qWait(1300);
    QCOMPARE(historyMenu(), QStringList());
    QVERIFY(!mnuKembali(*window)->isEnabled());
}

void TestHistory::backAndForwardAcrossDirections()
{
    lookUp("dog");
    lookUp("tree");
    QTest::keyClick(txtCari(*window), Qt::Key_F2);
    lookUp("rumah");
    QVERIFY(!mnuMaju(*window)->isEnabled());

    struct Step
    {
        QAction *command;
        const char *word;
        QAction *direction;
    };
    const Step steps[] = {
        {mnuKembali(*window), "tree", mnuEnId(*window)}, {mnuKembali(*window), "dog", mnuEnId(*window)},
        {mnuKembali(*window), "dog", mnuEnId(*window)},  {mnuMaju(*window), "tree", mnuEnId(*window)},
        {mnuMaju(*window), "rumah", mnuIdEn(*window)},   {mnuMaju(*window), "rumah", mnuIdEn(*window)},
    };
    for (const Step &step : steps) {
        step.command->trigger();
        QCOMPARE(selected(), step.word);
        QVERIFY(step.direction->isChecked());
        QVERIFY(txtData(*window)->toPlainText().startsWith(QString(step.word) + " ="));
    }
    // Going back and forth looked nothing up.
    QTest::qWait(1300);
    QCOMPARE(historyMenu(), QStringList("rumah"));
    QTest::keyClick(txtCari(*window), Qt::Key_F1);
    QCOMPARE(historyMenu(), QStringList({"tree", "dog"}));
}

void TestHistory::aNewLookUpDropsTheWayForward()
{
    lookUp("cat");
    lookUp("dog");
    lookUp("go");
    mnuKembali(*window)->trigger();
    mnuKembali(*window)->trigger();
    QCOMPARE(selected(), "cat");
    QVERIFY(mnuMaju(*window)->isEnabled());

    // Enter on the entry gone back to is no new look-up.
    QTest::keyClick(txtCari(*window), Qt::Key_Return);
    QVERIFY(mnuMaju(*window)->isEnabled());

    lookUp("tree");
    QVERIFY(!mnuMaju(*window)->isEnabled());
    mnuKembali(*window)->trigger();
    QCOMPARE(selected(), "cat");
    // The menu still lists every look-up, as a browser's history does.
    QCOMPARE(historyMenu(), QStringList({"tree", "go", "dog", "cat"}));
}

void TestHistory::altArrowsReachTheHistoryFromTheSearchBox()
{
    lookUp("dog");
    lookUp("tree");
    QVERIFY(txtCari(*window)->hasFocus() || !window->isActiveWindow());
    const QString typed = txtCari(*window)->text();

    QTest::keyClick(txtCari(*window), Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(selected(), "dog");
    QTest::keyClick(txtCari(*window), Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(selected(), "tree");
    QCOMPARE(txtCari(*window)->text(), typed);
}

void TestHistory::historyMenuListsTheLatestThirty()
{
    QByteArray many;
    for (int i = 0; i < 35; ++i)
        many += QStringLiteral("w%1\tkata %1\r\n").arg(i, 2, 10, QLatin1Char('0')).toUtf8();
    writeBytes(dir->filePath("en-id.kvx"), many);
    openWindow();
    for (int i = 0; i < 35; ++i)
        lookUp(QStringLiteral("w%1").arg(i, 2, 10, QLatin1Char('0')));
    lookUp("w10");

    QStringList expected {"w10"};
    for (int i = 34; expected.size() < 30; --i) {
        if (i != 10)
            expected.append(QStringLiteral("w%1").arg(i, 2, 10, QLatin1Char('0')));
    }
    const QStringList listed = historyMenu();
    QCOMPARE(listed, expected);

    // Choosing one goes there, and is a look-up of its own.
    QAction *item = nullptr;
    for (QAction *action : mnuRiwayat(*window)->actions()) {
        if (action->text() == "w20")
            item = action;
    }
    QVERIFY(item);
    item->trigger();
    QCOMPARE(selected(), "w20");
    QCOMPARE(historyMenu().first(), "w20");
    mnuKembali(*window)->trigger();
    QCOMPARE(selected(), "w10");
}

void TestHistory::clearingForgetsEverything()
{
    lookUp("dog");
    QTest::keyClick(txtCari(*window), Qt::Key_F2);
    lookUp("rumah");

    mnuHapusRiwayat(*window)->trigger();

    QCOMPARE(historyMenu(), QStringList());
    QVERIFY(!mnuKembali(*window)->isEnabled());
    openWindow();
    QCOMPARE(historyMenu(), QStringList());
    QTest::keyClick(txtCari(*window), Qt::Key_F2);
    QCOMPARE(historyMenu(), QStringList());
}

void TestHistory::historyAndKeptWordsOutliveTheWindow()
{
    lookUp("dog");
    QTest::keyClick(txtCari(*window), Qt::Key_D, Qt::ControlModifier);
    QTest::keyClick(txtCari(*window), Qt::Key_F2);
    lookUp("makan");
    lookUp("baca");
    QTest::keyClick(txtCari(*window), Qt::Key_F1);
    lookUp("go");

    openWindow();

    QCOMPARE(selected(), "cat");
    QCOMPARE(historyMenu(), QStringList({"go", "dog"}));
    QVERIFY(!lblKept(*window)->isVisible());
    // The way back runs through both directions in the order of the look-ups.
    mnuKembali(*window)->trigger();
    QCOMPARE(selected(), "baca");
    mnuKembali(*window)->trigger();
    QCOMPARE(selected(), "makan");
    mnuKembali(*window)->trigger();
    QCOMPARE(selected(), "dog");
    QVERIFY(mnuEnId(*window)->isChecked());
    QVERIFY(lblKept(*window)->isVisible());
    QVERIFY(QFile::exists(state("history-en-id.tsv")));
    QVERIFY(QFile::exists(state("history-id-en.tsv")));
    QVERIFY(QFile::exists(state("kept-en-id.tsv")));
}

void TestHistory::withoutAStateFolderNothingIsWritten()
{
    window.reset();
    window = std::make_unique<frmMain>(dir->path());
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    lookUp("dog");
    lookUp("tree");
    QTest::keyClick(txtCari(*window), Qt::Key_D, Qt::ControlModifier);

    mnuKembali(*window)->trigger();
    QCOMPARE(selected(), "dog");
    QCOMPARE(QDir(stateDir->path()).entryList(QDir::Files), QStringList());
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList({"en-id.kvx", "id-en.kvx"}));
}

void TestHistory::aDamagedFileIsSetAside_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("a history line without its time") << "history-en-id.tsv" << QByteArray("dog\n");
    QTest::newRow("a history time that is none") << "history-en-id.tsv" << QByteArray("dog\tyesterday\n");
    QTest::newRow("a history that is no UTF-8")
        << "history-id-en.tsv" << QByteArray("rum\xff\t2024-01-01T00:00:00.000Z\n");
    QTest::newRow("a kept word without its day") << "kept-en-id.tsv" << QByteArray("dog\tanjing\t\n");
    QTest::newRow("a kept word with a field too many")
        << "kept-id-en.tsv" << QByteArray("baca\tread\t\t2024-01-01\tx\n");
}

void TestHistory::aDamagedFileIsSetAside()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    writeBytes(state(name), bytes);
    setNextAnswer(QMessageBox::Ok, messages);

    openWindow();

    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].text.contains(state(name)), qPrintable(messages[0].text));
    QVERIFY2(messages[0].text.contains(state(name) + ".damaged"), qPrintable(messages[0].text));
    QCOMPARE(messages[0].icon, QMessageBox::Warning);
    QCOMPARE(describeFile(state(name) + ".damaged"), bytes);
    QCOMPARE(describeFile(state(name)), QByteArray("<missing>"));
    // The window goes on, and starts the file afresh.
    QTest::keyClick(txtCari(*window), Qt::Key_F2);
    lookUp("baca");
    QTest::keyClick(txtCari(*window), Qt::Key_D, Qt::ControlModifier);
    QTest::keyClick(txtCari(*window), Qt::Key_F1);
    lookUp("dog");
    QTest::keyClick(txtCari(*window), Qt::Key_D, Qt::ControlModifier);
    QVERIFY(QFile::exists(state(name)));
    openWindow();
    QCOMPARE(messages.size(), 1);
}

namespace {

// Makes path unwritable even for root, whose writes no mode bit stops.
bool makeUnwritable(const QString &path, bool unwritable)
{
    if (geteuid() != 0)
        return chmod(qPrintable(path), unwritable ? 0444 : 0644) == 0;
    return QProcess::execute("chattr", {unwritable ? "+i" : "-i", path}) == 0;
}

} // namespace

void TestHistory::aFailingFileIsToldOnce_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("told");

    // Unreadable from the start, then unwritable at every look-up.
    QTest::newRow("a folder in its place") << true << "Berkas ini tidak dapat dibaca:\n";
    QTest::newRow("a read-only file") << false << "Berkas ini tidak dapat disimpan:\n";
}

// One box for the file a session, in the interface's language with the
// system's words as the detail; every later failure only on the status line.
void TestHistory::aFailingFileIsToldOnce()
{
    QFETCH(bool, folder);
    QFETCH(QString, told);
    const QString file = state("history-en-id.tsv");
    if (folder) {
        QVERIFY(QDir().mkdir(file));
    } else {
        writeBytes(file, "");
        if (!makeUnwritable(file, true))
            QSKIP("this file system cannot make a file unwritable");
    }
    for (int box = 0; box < 6; ++box)
        setNextAnswer(QMessageBox::Ok, messages);

    openWindow();
    for (const char *word : {"dog", "go", "tree", "study"})
        lookUp(word);
    QTest::keyClick(txtCari(*window), Qt::Key_D, Qt::ControlModifier);
    if (!folder)
        QVERIFY(makeUnwritable(file, false));

    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].text.startsWith(told + file + "\n\n"), qPrintable(messages[0].text));
    QVERIFY2(messages[0].text.contains("\n\nRincian: "), qPrintable(messages[0].text));
    QCOMPARE(lblStatus(*window)->text(), "Masih tidak dapat disimpan: history-en-id.tsv");
    // The look-ups are kept while the program runs, and the kept word in its
    // own file.
    QCOMPARE(historyMenu().mid(0, 4), QStringList({"study", "tree", "go", "dog"}));
    QVERIFY(lblKept(*window)->isVisible());
    QVERIFY(QFile::exists(state("kept-en-id.tsv")));
}

void TestHistory::ctrlDKeepsAndTakesOutTheEntry()
{
    lookUp("dog");
    QVERIFY(!lblKept(*window)->isVisible());

    QTest::keyClick(txtCari(*window), Qt::Key_D, Qt::ControlModifier);
    QVERIFY(lblKept(*window)->isVisible());
    QVERIFY(mnuSimpanKata(*window)->isChecked());
    QCOMPARE(lblKept(*window)->accessibleName(), "Kata disimpan");
    QCOMPARE(txtCari(*window)->text(), "dog");

    // The marker follows the selected entry.
    QTest::keyClick(txtCari(*window), Qt::Key_Down);
    QVERIFY(!lblKept(*window)->isVisible());
    QVERIFY(!mnuSimpanKata(*window)->isChecked());
    QTest::keyClick(txtCari(*window), Qt::Key_Up);
    QVERIFY(lblKept(*window)->isVisible());
    // A word of the other direction is not kept for being spelt the same.
    QTest::keyClick(txtCari(*window), Qt::Key_F2);
    QVERIFY(!lblKept(*window)->isVisible());
    QTest::keyClick(txtCari(*window), Qt::Key_F1);
    lookUp("dog");
    QVERIFY(lblKept(*window)->isVisible());

    QTest::keyClick(txtCari(*window), Qt::Key_D, Qt::ControlModifier);
    QVERIFY(!lblKept(*window)->isVisible());
    QVERIFY(!mnuSimpanKata(*window)->isChecked());
    QCOMPARE(readBytes(state("kept-en-id.tsv")), QByteArray());
    // The hint's line gives the marker its room.
    QVERIFY(!lblHint(*window)->geometry().intersects(lblKept(*window)->geometry()));
}

void TestHistory::keptWordsListGoesToTheChosenWord()
{
    lookUp("dog");
    QTest::keyClick(txtCari(*window), Qt::Key_D, Qt::ControlModifier);
    lookUp("tree");
    QTest::keyClick(txtCari(*window), Qt::Key_D, Qt::ControlModifier);
    lookUp("cat");

    QObject scope;
    QStringList shown;
    whenModal<QDialog>(&scope, [&shown](QDialog *dialog) {
        auto *list = dialog->findChild<QListWidget *>("lstKept");
        for (int row = 0; row < list->count(); ++row)
            shown.append(list->item(row)->text());
        list->setCurrentRow(1);
        dialog->accept();
    });
    mnuKataDisimpan(*window)->trigger();

    QCOMPARE(shown, QStringList({"dog = anjing", "tree = pohon"}));
    QCOMPARE(selected(), "tree");
    QCOMPARE(historyMenu().first(), "tree");
}

void TestHistory::exportIsWhatAFlashCardProgramImports()
{
    writeBytes(dir->filePath("en-id.kvx"),
               "cat\tkucing\r\n"
               "dog\tanjing\r\n"
               "go\tpergi\r\n"
               "quote\t\"kutipan\"\tkata orang\r\n"
               "study\tbelajar\r\n");
    openWindow();
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    lookUp("dog");
    QTest::keyClick(txtCari(*window), Qt::Key_D, Qt::ControlModifier);
    // Reached through a word built on it: that word goes with it.
    lookUp("studies");
    QCOMPARE(selected(), "study");
    QTest::keyClick(txtCari(*window), Qt::Key_D, Qt::ControlModifier);
    lookUp("quote");
    QTest::keyClick(txtCari(*window), Qt::Key_D, Qt::ControlModifier);
    lookUp("cat");
    QTest::keyClick(txtCari(*window), Qt::Key_D, Qt::ControlModifier);
    // The meaning exported is the entry's as it is now, and the kept one
    // of an entry gone.
    QVERIFY(window->session().replace(window->session().target(1), "dog", "anjing; asu"));
    QVERIFY(window->session().remove(window->session().target(0)));

    QStringList filters;
    const QString target = QDir(dir->path()).filePath("anki.txt");
    setNextFileName(target, filters);
    mnuEksporKata(*window)->trigger();

    QCOMPARE(describeFile(target),
             ("dog\tanjing; asu\t\t" + today
              + "\n"
                "study\tbelajar\tstudies\t"
              + today
              + "\n"
                "quote\t\"\"\"kutipan\"\" kata orang\"\t\t"
              + today
              + "\n"
                "cat\tkucing\t\t"
              + today + "\n")
                 .toUtf8());
    QVERIFY(filters.first().contains("*.tsv"));

    // A cancelled dialog writes nothing.
    QFile::remove(target);
    setNextFileName(QString(), filters);
    mnuEksporKata(*window)->trigger();
    QVERIFY(!QFile::exists(target));
}

void TestHistory::exportFailureIsTold()
{
    lookUp("dog");
    QTest::keyClick(txtCari(*window), Qt::Key_D, Qt::ControlModifier);
    QStringList filters;
    // A folder stands where the file is to go.
    const QString target = QDir(dir->path()).filePath("taken");
    QVERIFY(QDir(dir->path()).mkdir("taken"));
    setNextFileName(target, filters);
    setNextAnswer(QMessageBox::Ok, messages);

    mnuEksporKata(*window)->trigger();

    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].text.contains(target), qPrintable(messages[0].text));
    QCOMPARE(describeFile(target), QByteArray("<folder>"));
}

QTEST_MAIN(TestHistory)
#include "tst_history.moc"

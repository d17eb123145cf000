#include "modal.h"
#include "store/savelock.h"
#include "window.h"

#include <QLineEdit>
#include <QLockFile>
#include <QTest>

// Undo and redo of the window's own changes: each puts the file back exactly
// as it was before or after that change, and is refused like any change when
// the file changed elsewhere or cannot be written.
class TestUndo : public CommandFixture
{
    Q_OBJECT

private slots:
    void undoAndRedoWalkEveryStepExactly_data();
    void undoAndRedoWalkEveryStepExactly();
    void undoSelectsTheRestoredEntry_data();
    void undoSelectsTheRestoredEntry();
    void undoIsRefusedAfterAChangeElsewhere();
    void failedUndoKeepsItsStep();
    void failedSaveLeavesNoStep();
    void nothingToUndoDoesNothing();
    void switchingDirectionClearsTheHistory();
    void importIsOneStepOfTheHistory_data();
    void importIsOneStepOfTheHistory();
    void importUndoIsRefusedAfterAChangeElsewhere();

private:
    void open(const QByteArray &file);
    void change(const QString &step);
    void undo() { QTest::keyClick(txtCari(*window), Qt::Key_Z, Qt::ControlModifier); }
    void redo() { QTest::keyClick(txtCari(*window), Qt::Key_Y, Qt::ControlModifier); }
    void import(const QByteArray &tsv);
};

// Imports tsv through the Dictionary menu, confirmed.
void TestUndo::import(const QByteArray &tsv)
{
    const QString source = QDir(folder->path()).filePath("s.tsv");
    writeBytes(source, tsv);
    QStringList offeredFilters;
    setNextFileName(source, offeredFilters);
    setNextAnswer(QMessageBox::Ok, messages); // the confirmation
    setNextAnswer(QMessageBox::Ok, messages); // the summary
    mnuImpor(*window)->trigger();
    QCOMPARE(messages.size(), 2);
    messages.clear();
}

// Shortcuts reach only the active window.
void TestUndo::open(const QByteArray &file)
{
    window = openWindow(folder->path(), file);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

// "add word meaning", "edit position word meaning" or "delete position".
void TestUndo::change(const QString &step)
{
    const QStringList parts = step.split(' ');
    DictionarySession &session = window->session();
    Result<> status;
    if (parts[0] == "add")
        status = session.add(session.target(), parts[1], parts[2]);
    else if (parts[0] == "edit")
        status = session.replace(session.target(parts[1].toInt()), parts[2], parts[3]);
    else
        status = session.remove(session.target(parts[1].toInt()));
    QVERIFY2(status.has_value(), qPrintable(reasonOf(status)));
}

void TestUndo::undoAndRedoWalkEveryStepExactly_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("steps");

    const QByteArray sorted = "apple\tapel\r\nbanana\tpisang\r\ncherry\tceri\r\n";
    const QByteArray unsorted = "zebra\tzebra\r\napple\tapel\r\nmango\tmangga\r\n";
    QTest::newRow("an added word") << sorted << QStringList {"add date kurma"};
    QTest::newRow("an edit that moves the entry") << sorted << QStringList {"edit 0 zucchini labu"};
    QTest::newRow("a delete from an unsorted file") << unsorted << QStringList {"delete 1"};
    QTest::newRow("an edit in an unsorted file") << unsorted << QStringList {"edit 2 aardvark trenggiling"};
    QTest::newRow("several steps deep") << sorted
                                        << QStringList {"add date kurma", "delete 0", "edit 1 avocado alpukat",
                                                        "add banana pisang-lagi", "delete 3"};
    QTest::newRow("the last entry deleted") << QByteArray("only\tsatu\r\n") << QStringList {"delete 0"};
    QTest::newRow("a file without its last CR LF")
        << QByteArray("apple\tapel\r\nbanana\tpisang") << QStringList {"add cherry ceri", "delete 0"};
    QTest::newRow("a file with empty lines")
        << QByteArray("\r\napple\tapel\r\n\r\nbanana\tpisang\r\n\r\n") << QStringList {"delete 1", "add cherry ceri"};
    QTest::newRow("head words equal but for case")
        << QByteArray("Apple\tA\r\napple\ta\r\n") << QStringList {"edit 1 apple b", "delete 0"};
}

void TestUndo::undoAndRedoWalkEveryStepExactly()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, steps);
    open(file);
    QList<QByteArray> states {file};
    for (const QString &step : steps) {
        change(step);
        states.append(readBytes(path()));
    }

    for (qsizetype state = states.size() - 2; state >= 0; --state) {
        undo();
        QCOMPARE(readBytes(path()), states[state]);
        QCOMPARE(window->session().lines().bytes(), LineTable::fromFileBytes(states[state]).bytes());
    }
    undo();
    QCOMPARE(readBytes(path()), file);
    for (qsizetype state = 1; state < states.size(); ++state) {
        redo();
        QCOMPARE(readBytes(path()), states[state]);
    }
    redo();
    QCOMPARE(readBytes(path()), states.last());
    QCOMPARE(messages.size(), 0);
}

void TestUndo::undoSelectsTheRestoredEntry_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("selectedAfterUndo");
    QTest::addColumn<QString>("meaningAfterUndo");

    QTest::newRow("a deleted entry, back in its place") << "delete 1" << 1 << "m =\nmangga";
    QTest::newRow("an edited entry, as it was") << "edit 2 aardvark trenggiling" << 2 << "apple =\napel";
    QTest::newRow("an added entry gone, the one before it") << "add zucchini labu" << 2 << "apple =\napel";
}

void TestUndo::undoSelectsTheRestoredEntry()
{
    QFETCH(QString, step);
    QFETCH(int, selectedAfterUndo);
    QFETCH(QString, meaningAfterUndo);
    open("zebra\tzebra\r\nm\tmangga\r\napple\tapel\r\n");
    change(step);

    undo();

    QCOMPARE(lstData(*window)->selectedPosition(), selectedAfterUndo);
    QCOMPARE(meaningShown(*window), meaningAfterUndo);
}

void TestUndo::undoIsRefusedAfterAChangeElsewhere()
{
    open("apple\tapel\r\n");
    change("add banana pisang");
    const QByteArray foreign = "apple\tapel\r\nbanana\tpisang\r\ncherry\tceri\r\n";
    writeBytes(path(), foreign);

    setNextAnswer(QMessageBox::Ok, messages);
    undo();

    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].text.startsWith("Kamus telah diubah oleh program atau jendela lain"),
             qPrintable(messages[0].text));
    QCOMPARE(readBytes(path()), foreign);
    // Reloaded, with a history that starts afresh.
    QCOMPARE(listedWords(*window), (QStringList {"apple", "banana", "cherry"}));
    QVERIFY(!window->session().canUndo());
}

void TestUndo::failedUndoKeepsItsStep()
{
    const QByteArray file = "apple\tapel\r\n";
    open(file);
    change("add banana pisang");
    const QByteArray added = readBytes(path());

    {
        // Another program's save, held past the wait, refuses the write.
        QLockFile otherSave(SaveLockPath(path()));
        QVERIFY(otherSave.lock());
        setNextAnswer(QMessageBox::Ok, messages);
        undo();
    }

    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].text.startsWith("Kamus tidak dapat disimpan"), qPrintable(messages[0].text));
    QCOMPARE(readBytes(path()), added);
    QCOMPARE(listedWords(*window), (QStringList {"apple", "banana"}));
    const Result<> again = window->session().undo();
    QVERIFY2(again.has_value(), qPrintable(reasonOf(again)));
    QCOMPARE(readBytes(path()), file);
}

void TestUndo::failedSaveLeavesNoStep()
{
    const QByteArray file = "apple\tapel\r\n";
    open(file);
    change("add banana pisang");

    {
        QLockFile otherSave(SaveLockPath(path()));
        QVERIFY(otherSave.lock());
        QVERIFY(!window->session().add(window->session().target(), "cherry", "ceri").has_value());
    }
    undo();

    QCOMPARE(readBytes(path()), file);
    QVERIFY(!window->session().canUndo());
}

void TestUndo::nothingToUndoDoesNothing()
{
    const QByteArray file = "apple\tapel\r\nbanana\tpisang\r\n";
    open(file);
    QVERIFY(lstData(*window)->setSelectedPosition(1));

    undo();
    redo();

    QCOMPARE(readBytes(path()), file);
    QCOMPARE(lstData(*window)->selectedPosition(), 1);
    QCOMPARE(messages.size(), 0);
}

void TestUndo::switchingDirectionClearsTheHistory()
{
    open("apple\tapel\r\n");
    change("add banana pisang");
    const QByteArray added = readBytes(path());

    QTest::keyClick(txtCari(*window), Qt::Key_F2);
    QTest::keyClick(txtCari(*window), Qt::Key_F1);
    undo();

    QCOMPARE(readBytes(path()), added);
}

void TestUndo::importIsOneStepOfTheHistory_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("before"); // a change made before the import; none when empty
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("imported");
    QTest::addColumn<QString>("undoneTo");

    const QByteArray apple = "Apple\tapel\n";
    QTest::newRow("after an add, which stays undoable behind it")
        << QByteArray("banana\tpisang\r\n") << "add cherry ceri" << apple
        << QByteArray("apple\tapel\r\nbanana\tpisang\r\ncherry\tceri\r\n") << "tambah \"cherry\"";
    QTest::newRow("an untidy file comes back as it was")
        << QByteArray("banana\tpisang\r\n\r\nzebra\tkuda belang") << "" << apple
        << QByteArray("apple\tapel\r\nbanana\tpisang\r\nzebra\tkuda belang\r\n") << "";
    QTest::newRow("an empty file comes back empty")
        << QByteArray() << "" << apple << QByteArray("apple\tapel\r\n") << "";
    QTest::newRow("entries before, among and after the others, out of order")
        << QByteArray("banana\tpisang\r\ndate\tkurma\r\n") << ""
        << QByteArray("zebra\tkuda\ncherry\tceri\nApple\tapel\n")
        << QByteArray("apple\tapel\r\nbanana\tpisang\r\ncherry\tceri\r\ndate\tkurma\r\nzebra\tkuda\r\n") << "";
}

void TestUndo::importIsOneStepOfTheHistory()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, before);
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, imported);
    QFETCH(QString, undoneTo);
    open(file);
    if (!before.isEmpty())
        change(before);
    const QByteArray beforeImport = readBytes(path());
    import(source);
    QCOMPARE(readBytes(path()), imported);
    QCOMPARE(window->session().undoDescription(), "impor s.tsv");

    undo();
    QCOMPARE(readBytes(path()), beforeImport);
    QVERIFY(!listedWords(*window).contains("apple"));
    QCOMPARE(window->session().undoDescription(), undoneTo);
    QCOMPARE(window->session().redoDescription(), "impor s.tsv");

    redo();
    QCOMPARE(readBytes(path()), imported);
    QVERIFY(listedWords(*window).contains("apple"));

    // Back past the import, and past whatever came before it.
    undo();
    undo();
    QCOMPARE(readBytes(path()), file);
    QCOMPARE(messages.size(), 0);
}

void TestUndo::importUndoIsRefusedAfterAChangeElsewhere()
{
    open("banana\tpisang\r\n");
    import("apple\tapel\n");
    const QByteArray foreign = "apple\tapel\r\nbanana\tpisang\r\ncherry\tceri\r\n";
    writeBytes(path(), foreign);

    setNextAnswer(QMessageBox::Ok, messages);
    undo();

    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].text.startsWith("Kamus telah diubah oleh program atau jendela lain"),
             qPrintable(messages[0].text));
    QCOMPARE(readBytes(path()), foreign);
    QCOMPARE(listedWords(*window), (QStringList {"apple", "banana", "cherry"}));
    QVERIFY(!window->session().canUndo());
}

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"

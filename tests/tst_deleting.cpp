#include "modal.h"
#include "window.h"

#include <QLineEdit>
#include <QTest>

// Deleting the selected entry after the "Hapus Data" question.
class TestDeleting : public CommandFixture
{
    Q_OBJECT

private slots:
    void yesDeletesAndSelectsTheEntryBefore_data();
    void yesDeletesAndSelectsTheEntryBefore();
    void noChangesNothing_data();
    void noChangesNothing();

private:
    static Message prompt(const QString &word);
};

Message TestDeleting::prompt(const QString &word)
{
    return {"Hapus Data", "Anda yakin ingin menghapus kata '" + word + "' ?", QMessageBox::Warning,
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes};
}

void TestDeleting::yesDeletesAndSelectsTheEntryBefore_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QByteArray>("fileAfter");
    QTest::addColumn<QStringList>("listAfter");
    QTest::addColumn<int>("selectedAfter");
    QTest::addColumn<QString>("meaningAfter");

    const QByteArray abc = "a\t1\r\nb\t2\r\nc\t3\r\n";
    QTest::newRow("a middle entry goes and the one before it is selected")
        << abc << 1 << "b" << QByteArray("a\t1\r\nc\t3\r\n") << QStringList {"a", "c"} << 0 << "a =\n1";
    QTest::newRow("the last entry goes and the new last one is selected")
        << abc << 2 << "c" << QByteArray("a\t1\r\nb\t2\r\n") << QStringList {"a", "b"} << 1 << "b =\n2";
    QTest::newRow("the first entry goes, nothing is selected and the new first one is shown")
        << abc << 0 << "a" << QByteArray("b\t2\r\nc\t3\r\n") << QStringList {"b", "c"} << -1 << "b =\n2";
    QTest::newRow("the only entry goes and the meaning box keeps its meaning")
        << QByteArray("a\t1\r\n") << 0 << "a" << QByteArray() << QStringList {} << -1 << "a =\n1";
    QTest::newRow("with nothing selected every entry stays and the first is selected")
        << abc << -1 << "" << abc << QStringList {"a", "b", "c"} << 0 << "a =\n1";
}

void TestDeleting::yesDeletesAndSelectsTheEntryBefore()
{
    QFETCH(QByteArray, file);
    QFETCH(int, selected);
    QFETCH(QString, asked);
    QFETCH(QByteArray, fileAfter);
    QFETCH(QStringList, listAfter);
    QFETCH(int, selectedAfter);
    QFETCH(QString, meaningAfter);
    window = openWindow(folder->path(), file);
    // A search run again after the reload would select "c".
    txtCari(*window)->setText("c");
    QVERIFY(lstData(*window)->setSelectedPosition(selected));

    setNextAnswer(QMessageBox::Yes, messages);
    mnuHapus(*window)->trigger();

    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0], prompt(asked));
    QCOMPARE(readBytes(path()), fileAfter);
    QCOMPARE(listedWords(*window), listAfter);
    QCOMPARE(lstData(*window)->selectedPosition(), selectedAfter);
    QCOMPARE(meaningShown(*window), meaningAfter);
    QCOMPARE(txtCari(*window)->text(), "c");
}

void TestDeleting::noChangesNothing_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("asked");

    QTest::newRow("the question names the selected head word") << QByteArray("a\t1\r\nb\t2\r\n") << 1 << "b";
    QTest::newRow("an apostrophe in the head word is shown unchanged")
        << QByteArray("don't\tjangan\r\ndo\tlakukan\r\n") << 0 << "don't";
    QTest::newRow("with nothing selected the apostrophes enclose nothing")
        << QByteArray("a\t1\r\nb\t2\r\n") << -1 << "";
}

void TestDeleting::noChangesNothing()
{
    QFETCH(QByteArray, file);
    QFETCH(int, selected);
    QFETCH(QString, asked);
    window = openWindow(folder->path(), file);
    QVERIFY(lstData(*window)->setSelectedPosition(selected));
    const QStringList listed = listedWords(*window);
    const QString meaning = meaningShown(*window);

    setNextAnswer(QMessageBox::No, messages);
    mnuHapus(*window)->trigger();

    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0], prompt(asked));
    QCOMPARE(readBytes(path()), file);
    QCOMPARE(listedWords(*window), listed);
    QCOMPARE(lstData(*window)->selectedPosition(), selected);
    QCOMPARE(meaningShown(*window), meaning);
}

QTEST_MAIN(TestDeleting)
#include "tst_deleting.moc"

#include "modal.h"
#include "window.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// A change made to the file since this window read it, by another window of
// the program or by another program, is not overwritten: the window says so
// and reloads, and the change can be repeated on what the file holds now.
class TestForeignChanges : public CommandFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void changeIsRepeatedOnTheReloadedFile_data();
    void changeIsRepeatedOnTheReloadedFile();
    void touchIsNoChange();
    void folderInPlaceOfTheFileIsReportedAndLosesNothing_data();
    void folderInPlaceOfTheFileIsReportedAndLosesNothing();

private:
    Message changedMessage() const;
    void deleteAt(int position, int reports);
    void addOrEdit(QAction *command, const QString &word, const QString &meaning, int reports,
                   std::function<void(frmEdit *)> afterReports = {});

    std::unique_ptr<frmMain> otherWindow;
    QString givenMeaning;
    const QByteArray fixture = "apple\tapel\r\ncherry\tceri\r\n";
};

enum class Source { AnotherWindow, AnotherProgram };
enum class Command { Delete, Add, Edit };

void TestForeignChanges::init()
{
    begin();
    window = openWindow(folder->path(), fixture);
}

void TestForeignChanges::cleanup()
{
    scope.reset();
    otherWindow.reset();
    end();
}

Message TestForeignChanges::changedMessage() const
{
    return okMessage("Kamus telah diubah oleh program atau jendela lain sejak dibaca:\n" + path()
                         + "\n\nKamus dimuat ulang; silakan ulangi perubahan Anda.",
                     QMessageBox::Warning);
}

// Answers the question with Yes, then OK to as many reports.
void TestForeignChanges::deleteAt(int position, int reports)
{
    QVERIFY(lstData(*window)->setSelectedPosition(position));
    setNextAnswer(QMessageBox::Yes, messages);
    for (int i = 0; i < reports; ++i)
        setNextAnswer(QMessageBox::Ok, messages);
    mnuHapus(*window)->trigger();
}

// Fills the dialog, keeping the meaning it was given, and presses OK,
// answering as many reports with OK; then afterReports sees the dialog.
void TestForeignChanges::addOrEdit(QAction *command, const QString &word, const QString &meaning, int reports,
                                   std::function<void(frmEdit *)> afterReports)
{
    whenModal<frmEdit>(scope.get(), [&](frmEdit *dialog) {
        givenMeaning = dialog->txtArti->text();
        dialog->txtKata->setText(word);
        dialog->txtArti->setText(meaning);
        for (int i = 0; i < reports; ++i)
            setNextAnswer(QMessageBox::Ok, messages);
        QPointer<frmEdit> guard = dialog;
        QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
        if (afterReports)
            afterReports(guard);
    });
    command->trigger();
}

void TestForeignChanges::changeIsRepeatedOnTheReloadedFile_data()
{
    QTest::addColumn<Source>("source");
    QTest::addColumn<Command>("command");
    QTest::addColumn<QByteArray>("fileAfter");
    QTest::addColumn<QStringList>("listAfter");

    const std::pair<const char *, Source> sources[] {
        {"another window of this program", Source::AnotherWindow},
        {"another program", Source::AnotherProgram},
    };
    for (auto [sourceName, source] : sources) {
        QTest::addRow("a delete after an add by %s", sourceName)
            << source << Command::Delete << QByteArray("apple\tapel\r\nbanana\tpisang\r\n")
            << QStringList {"apple", "banana"};
        QTest::addRow("an add after an add by %s", sourceName)
            << source << Command::Add << QByteArray("apple\tapel\r\nbanana\tpisang\r\ncherry\tceri\r\ndate\tkurma\r\n")
            << QStringList {"apple", "banana", "cherry", "date"};
        QTest::addRow("an edit after an add by %s", sourceName)
            << source << Command::Edit << QByteArray("apple\tapel\r\nbanana\tpisang\r\ncherry\tceri merah\r\n")
            << QStringList {"apple", "banana", "cherry"};
    }
}

void TestForeignChanges::changeIsRepeatedOnTheReloadedFile()
{
    QFETCH(Source, source);
    QFETCH(Command, command);
    QFETCH(QByteArray, fileAfter);
    QFETCH(QStringList, listAfter);
    const QByteArray added = "apple\tapel\r\nbanana\tpisang\r\ncherry\tceri\r\n";
    if (source == Source::AnotherWindow) {
        otherWindow = openWindow(folder->path());
        whenModal<frmEdit>(scope.get(), [](frmEdit *dialog) {
            dialog->txtKata->setText("banana");
            dialog->txtArti->setText("pisang");
            QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
        });
        mnuTambah(*otherWindow)->trigger();
    } else {
        writeBytes(path(), added);
    }
    QCOMPARE(readBytes(path()), added);
    QCOMPARE(listedWords(*window), QStringList({"apple", "cherry"}));
    const QStringList reloaded {"apple", "banana", "cherry"};

    switch (command) {
    case Command::Delete:
        deleteAt(1, 1);
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages[1], changedMessage());
        QCOMPARE(readBytes(path()), added);
        QCOMPARE(listedWords(*window), reloaded);
        QCOMPARE(lstData(*window)->selectedPosition(), 0);
        deleteAt(2, 0);
        QCOMPARE(messages.size(), 3);
        break;
    case Command::Add: {
        // The dialog stays open with the texts, and OK on them again saves.
        bool keptTexts = false;
        addOrEdit(mnuTambah(*window), "date", "kurma", 1, [&](frmEdit *dialog) {
            QVERIFY(dialog && dialog->isVisible());
            QCOMPARE(readBytes(path()), added);
            QCOMPARE(listedWords(*window), reloaded);
            keptTexts = dialog->txtKata->text() == "date" && dialog->txtArti->text() == "kurma";
            QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
        });
        QVERIFY(keptTexts);
        QCOMPARE(messages, QList<Message>({changedMessage()}));
        break;
    }
    case Command::Edit:
        // The dialog closes, as the selection may now name another entry.
        QVERIFY(lstData(*window)->setSelectedPosition(1));
        addOrEdit(mnuPerbaiki(*window), "cherry", "ceri merah", 1,
                  [](frmEdit *dialog) { QVERIFY(!dialog->isVisible()); });
        QCOMPARE(givenMeaning, "ceri");
        QCOMPARE(messages, QList<Message>({changedMessage()}));
        QCOMPARE(readBytes(path()), added);
        QCOMPARE(listedWords(*window), reloaded);
        QVERIFY(lstData(*window)->setSelectedPosition(2));
        addOrEdit(mnuPerbaiki(*window), "cherry", "ceri merah", 0);
        QCOMPARE(messages.size(), 1);
        break;
    }
    QCOMPARE(readBytes(path()), fileAfter);
    QCOMPARE(listedWords(*window), listAfter);
}

void TestForeignChanges::touchIsNoChange()
{
    QFile file(path());
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    file.close();

    deleteAt(1, 0);

    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].title, "Hapus Data");
    QCOMPARE(readBytes(path()), "apple\tapel\r\n");
    QCOMPARE(listedWords(*window), QStringList({"apple"}));
}

void TestForeignChanges::folderInPlaceOfTheFileIsReportedAndLosesNothing_data()
{
    QTest::addColumn<Command>("command");
    QTest::newRow("a delete") << Command::Delete;
    QTest::newRow("an add, whose dialog keeps the texts") << Command::Add;
    QTest::newRow("an edit") << Command::Edit;
}

void TestForeignChanges::folderInPlaceOfTheFileIsReportedAndLosesNothing()
{
    QFETCH(Command, command);
    QVERIFY(lstData(*window)->setSelectedPosition(1));
    QVERIFY(QFile::remove(path()));
    QVERIFY(QDir().mkdir(path()));

    // Told first that the file changed, then, by the reload, that it cannot be read.
    bool keptTexts = false;
    switch (command) {
    case Command::Delete:
        deleteAt(1, 2);
        QCOMPARE(messages.size(), 3);
        messages.removeFirst();
        break;
    case Command::Add:
        addOrEdit(mnuTambah(*window), "date", "kurma", 2, [&](frmEdit *dialog) {
            keptTexts = dialog && dialog->isVisible() && dialog->txtKata->text() == "date"
                && dialog->txtArti->text() == "kurma";
        });
        QVERIFY(keptTexts);
        break;
    case Command::Edit:
        addOrEdit(mnuPerbaiki(*window), "cherry", "ceri merah", 2);
        break;
    }

    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages[0], changedMessage());
    QVERIFY2(messages[1].text.startsWith("Kamus tidak dapat dibaca:\n" + path() + "\n\n"),
             qPrintable(messages[1].text));
    QCOMPARE(messages[1].icon, QMessageBox::Warning);
    QVERIFY(QFileInfo(path()).isDir());
    QCOMPARE(listedWords(*window), QStringList());
}

QTEST_MAIN(TestForeignChanges)
#include "tst_foreignchanges.moc"

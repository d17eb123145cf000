#include "modal.h"
#include "window.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

// A change the store cannot write is reported with the file and the reason,
// and loses nothing: the file stays as it was, the list still shows it, and
// the dialog keeps the typed texts. The faults hold for root as well.
class TestUnsaved : public CommandFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void failedChangeIsReportedAndLosesNothing_data();
    void failedChangeIsReportedAndLosesNothing();

private:
    QString programFolder() const { return folder->filePath("program"); }
    QString path() const override { return dictionaryIn(programFolder()); }
};

enum class Command { Delete, Add, Edit };
enum class Fault { FolderIsGone, FileTooLarge, UnreadableAtLoad };

// Writes stop with EFBIG past this many bytes, as on a full disk; the fixture
// and every file a change makes of it are larger, the lock file is not.
static constexpr rlim_t SizeLimit = 128;

void TestUnsaved::init()
{
    begin();
    QVERIFY(QDir().mkpath(programFolder()));
}

void TestUnsaved::cleanup()
{
    end();
}

void TestUnsaved::failedChangeIsReportedAndLosesNothing_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<Fault>("fault");

    const std::pair<const char *, Fault> faults[] {
        {"the file's folder is gone", Fault::FolderIsGone},
        {"the disk fills up while writing", Fault::FileTooLarge},
        {"the file could not be read at load", Fault::UnreadableAtLoad},
    };
    const std::pair<const char *, Command> commands[] {
        {"a delete", Command::Delete}, {"an add", Command::Add}, {"an edit", Command::Edit}};
    for (auto [commandName, command] : commands) {
        for (auto [faultName, fault] : faults) {
            // With nothing read there is nothing selected to edit.
            if (command == Command::Edit && fault == Fault::UnreadableAtLoad)
                continue;
            QTest::addRow("%s when %s", commandName, faultName) << command << fault;
        }
    }
}

void TestUnsaved::failedChangeIsReportedAndLosesNothing()
{
    QFETCH(Command, command);
    QFETCH(Fault, fault);
    if (fault == Fault::UnreadableAtLoad) {
        QVERIFY(QDir().mkdir(path()));
        setNextAnswer(QMessageBox::Ok, messages);
        window = openWindow(programFolder());
        QCOMPARE(messages.size(), 1);
        messages.clear();
    } else {
        window = openWindow(programFolder(), "apple\t" + QByteArray(200, 'x') + "\r\ncherry\tceri\r\n");
        QVERIFY(lstData(*window)->setSelectedPosition(1));
    }
    if (fault == Fault::FolderIsGone)
        QVERIFY(QDir(programFolder()).removeRecursively());
    const QByteArray before = describeFile(path());
    const QStringList listed = listedWords(*window);
    const int selected = lstData(*window)->selectedPosition();

    const QString word = command == Command::Add ? "Banana" : "cherry";
    const QString meaning = command == Command::Add ? "pisang" : "ceri merah";
    bool stayedOpen = false;
    if (command == Command::Delete) {
        setNextAnswer(QMessageBox::Yes, messages);
        setNextAnswer(QMessageBox::Ok, messages);
    } else {
        whenModal<frmEdit>(scope.get(), [&](frmEdit *dialog) {
            dialog->txtKata->setText(word);
            dialog->txtArti->setText(meaning);
            setNextAnswer(QMessageBox::Ok, messages);
            QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
            stayedOpen =
                dialog->isVisible() && dialog->txtKata->text() == word.toLower() && dialog->txtArti->text() == meaning;
        });
    }

    rlimit saved {};
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (fault == Fault::FileTooLarge) {
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        small.rlim_cur = SizeLimit;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    switch (command) {
    case Command::Delete:
        mnuHapus(*window)->trigger();
        break;
    case Command::Add:
        mnuTambah(*window)->trigger();
        break;
    case Command::Edit:
        mnuPerbaiki(*window)->trigger();
        break;
    }
    if (fault == Fault::FileTooLarge)
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!messages.isEmpty());
    const Message failure = messages.last();
    QCOMPARE(messages.size(), command == Command::Delete ? 2 : 1);
    const QRegularExpression report("^Kamus tidak dapat disimpan:\n" + QRegularExpression::escape(path())
                                    + "\n\n[^\n]+\n\nIsi kamus tidak berubah.$");
    QVERIFY2(report.match(failure.text).hasMatch(), qPrintable(failure.text));
    QCOMPARE(failure, okMessage(failure.text, QMessageBox::Warning));
    if (command != Command::Delete)
        QVERIFY(stayedOpen);

    QCOMPARE(describeFile(path()), before);
    QCOMPARE(listedWords(*window), listed);
    // An add has looked its word up in the list, which leaves no selection.
    if (command != Command::Add)
        QCOMPARE(lstData(*window)->selectedPosition(), selected);
}

QTEST_MAIN(TestUnsaved)
#include "tst_unsaved.moc"

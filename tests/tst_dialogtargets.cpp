#include "app/handedlookups.h"
#include "fixture.h"
#include "instance/handover.h"
#include "instance/instanceclaim.h"
#include "modal.h"
#include "ui/frmcariarti.h"
#include "ui/frmedit.h"
#include "ui/frmmain.h"
#include "ui/importdialogs.h"
#include "ui/meaningfield.h"
#include "ui/wordlist.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <future>

// A dialog acts on what it was opened on, whatever arrives while it is open:
// a word handed over by a later start (of the other direction or of this
// one), the look-up timer, another program's change to the file, or the
// direction switched by a path that does not wait. Each row runs one dialog
// of the real window, served by the real request server, against one such
// event, then checks both files and the entry the window shows after it.

namespace {

// Entries after all the others, enough for the import and the export to
// report their progress many times; ended by CR LF or by LF alone.
QByteArray bulk(const char *lineEnd)
{
    QByteArray lines;
    for (int i = 0; i < 50000; ++i)
        lines += "zz" + QByteArray::number(i).rightJustified(6, '0') + "\tx" + lineEnd;
    return lines;
}

const QByteArray Bulk = bulk("\r\n");
const QByteArray EnId = "apple\tapel\r\nbanana\tpisang\r\ncherry\tceri\r\n" + Bulk;
const QByteArray IdEn = "kurma\tdate\r\nrumah\thouse\r\n";
// The bulk is in the dictionary already: only fig is new.
const QByteArray ImportSource = "fig\tara\n" + bulk("\n");
// What another program added meanwhile.
const QByteArray EnIdElsewhere = EnId + "durian\tdurian\r\n";
const QByteArray WithFig = "apple\tapel\r\nbanana\tpisang\r\ncherry\tceri\r\nfig\tara\r\n" + Bulk;
const QByteArray BananaEdited = "apple\tapel\r\nbanana\tpisang raja\r\ncherry\tceri\r\n" + Bulk;
const QByteArray WithoutBanana = "apple\tapel\r\ncherry\tceri\r\n" + Bulk;

enum class Event { HandedOtherDirection, HandedSameDirection, RestTimer, ChangedElsewhere, SwitchedUnheld };
enum class Dialog { DeleteConfirmation, AddEntry, EditEntry, ImportConfirmation, ImportProgress, ExportProgress, Find };

// What the window shows: the direction and the selected head word.
struct Shown
{
    bool indonesian;
    QString word;
};

} // namespace

Q_DECLARE_METATYPE(Event)
Q_DECLARE_METATYPE(Dialog)

class TestDialogTargets : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aDialogActsOnWhatItWasOpenedOn_data();
    void aDialogActsOnWhatItWasOpenedOn();

private:
    void happen(Event event);
    void handOver(const QString &word);
    void open(Dialog dialog, const std::function<void()> &meanwhile);
    QStringList lookedUp();
    QString path(const QString &name) const { return folder->filePath(name); }

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<QTemporaryDir> runtime;
    std::unique_ptr<QObject> scope;
    std::unique_ptr<frmMain> window;
    std::unique_ptr<RequestServer> server;
    QList<Message> messages;
};

void TestDialogTargets::init()
{
    folder = std::make_unique<QTemporaryDir>();
    runtime = std::make_unique<QTemporaryDir>();
    scope = std::make_unique<QObject>();
    messages.clear();
    writeBytes(path("en-id.kvx"), EnId);
    writeBytes(path("id-en.kvx"), IdEn);
    writeBytes(path("source.tsv"), ImportSource);
    window = std::make_unique<frmMain>(folder->path());
    window->show();
    qputenv("XDG_RUNTIME_DIR", runtime->path().toLocal8Bit());
    Result<std::unique_ptr<RequestServer>> served = ServeOrHandOver(QString());
    QVERIFY2(served && *served, served ? "handed over" : qPrintable(served.error().describe()));
    server = *std::move(served);
    ServeLookUps(*server, *window);
}

void TestDialogTargets::cleanup()
{
    scope.reset();
    clearNextAnswers();
    clearNextFileNames();
    server.reset();
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    runtime.reset();
    folder.reset();
}

// A later start hands word over from another thread; this one answers it.
void TestDialogTargets::handOver(const QString &word)
{
    std::future<Result<bool>> handed = std::async(std::launch::async, [&word] { return HandOver(word); });
    QTRY_VERIFY(handed.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
    const Result<bool> taken = handed.get();
    QVERIFY2(taken && *taken, taken ? "nobody took it" : qPrintable(taken.error().describe()));
}

void TestDialogTargets::happen(Event event)
{
    switch (event) {
    case Event::HandedOtherDirection:
        handOver("rumah");
        break;
    case Event::HandedSameDirection:
        handOver("cherry");
        break;
    case Event::RestTimer:
        // Past the second the typed word was rested on.
        QTest::qWait(1300);
        break;
    case Event::ChangedElsewhere:
        writeBytes(path("en-id.kvx"), EnIdElsewhere);
        break;
    case Event::SwitchedUnheld:
        window->findChild<QAction *>("mnuIdEn")->setChecked(true);
        break;
    }
}

// Opens dialog from its command and does what it asks, running meanwhile
// while it is open. Every box after it is answered OK.
void TestDialogTargets::open(Dialog dialog, const std::function<void()> &meanwhile)
{
    const auto answerTheRest = [this] {
        for (int box = 0; box < 3; ++box)
            setNextAnswer(QMessageBox::Ok, messages);
    };
    QStringList offered;
    const auto trigger = [this](const char *name) { window->findChild<QAction *>(name)->trigger(); };
    switch (dialog) {
    case Dialog::DeleteConfirmation:
        setNextAnswer(QMessageBox::Yes, messages, meanwhile);
        answerTheRest();
        trigger("mnuHapus");
        break;
    case Dialog::AddEntry:
    case Dialog::EditEntry:
        whenModal<frmEdit>(scope.get(), [meanwhile, dialog](frmEdit *editor) {
            meanwhile();
            if (dialog == Dialog::AddEntry) {
                editor->txtKata->setText("fig");
                editor->txtArti->setText("ara");
            } else {
                editor->txtArti->setText("pisang raja");
            }
            editor->btnOK->click();
        });
        answerTheRest();
        trigger(dialog == Dialog::AddEntry ? "mnuTambah" : "mnuPerbaiki");
        break;
    case Dialog::ImportConfirmation:
        setNextFileName(path("source.tsv"), offered);
        setNextAnswer(QMessageBox::Ok, messages, meanwhile);
        answerTheRest();
        trigger("mnuImpor");
        break;
    case Dialog::ImportProgress:
    case Dialog::ExportProgress:
        if (dialog == Dialog::ImportProgress)
            setNextFileName(path("source.tsv"), offered);
        else
            setNextFileName(path("out.tsv"), offered, "Teks UTF-8, kata TAB arti (*.tsv)");
        whenModal<QProgressDialog>(scope.get(), [meanwhile](QProgressDialog *) { meanwhile(); });
        answerTheRest();
        trigger(dialog == Dialog::ImportProgress ? "mnuImpor" : "mnuEkspor");
        break;
    case Dialog::Find:
        whenModal<frmCariArti>(scope.get(), [meanwhile](frmCariArti *finder) {
            meanwhile();
            QTest::keyClicks(finder->txtCariArti, "pisang");
            QTRY_VERIFY(!finder->isSearching());
            QTest::keyClick(finder->txtCariArti, Qt::Key_Return);
        });
        trigger("mnuCariArti");
        break;
    }
}

// The look-ups of the direction shown, as the history menu lists them.
QStringList TestDialogTargets::lookedUp()
{
    auto *menu = window->findChild<QMenu *>("mnuRiwayat");
    emit menu->aboutToShow();
    QStringList words;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator() && action->objectName().isEmpty())
            words.append(action->text());
    }
    return words;
}

void TestDialogTargets::aDialogActsOnWhatItWasOpenedOn_data()
{
    QTest::addColumn<Dialog>("dialog");
    QTest::addColumn<Event>("event");
    QTest::addColumn<QByteArray>("enId"); // the English-Indonesian file after it
    QTest::addColumn<bool>("indonesian"); // the direction shown after it
    QTest::addColumn<QString>("shown"); // the head word selected after it

    struct Outcome
    {
        QByteArray enId;
        Shown shown;
    };
    struct Case
    {
        const char *name;
        Dialog dialog;
        // What each event leads to, in the order of Event.
        std::array<Outcome, 5> outcomes;
    };
    // A word handed over shows once the dialog's command is done; another
    // program's change is refused and read, which shows the first entry; a
    // switch that did not wait leaves nothing written.
    const Shown rumah {true, "rumah"};
    const Shown cherry {false, "cherry"};
    const Shown apple {false, "apple"};
    const Shown kurma {true, "kurma"};
    const Shown banana {false, "banana"};
    const Outcome refusedElsewhere {EnIdElsewhere, apple};
    const Outcome refusedUnheld {EnId, kurma};
    const std::array<Case, 7> cases {{
        {"delete confirmation",
         Dialog::DeleteConfirmation,
         {{{WithoutBanana, rumah}, {WithoutBanana, cherry}, {WithoutBanana, apple}, refusedElsewhere, refusedUnheld}}},
        {"entry dialog, add",
         Dialog::AddEntry,
         {{{WithFig, rumah}, {WithFig, cherry}, {WithFig, {false, "fig"}}, refusedElsewhere, refusedUnheld}}},
        {"entry dialog, edit",
         Dialog::EditEntry,
         {{{BananaEdited, rumah}, {BananaEdited, cherry}, {BananaEdited, banana}, refusedElsewhere, refusedUnheld}}},
        {"import confirmation",
         Dialog::ImportConfirmation,
         {{{WithFig, rumah}, {WithFig, cherry}, {WithFig, apple}, refusedElsewhere, refusedUnheld}}},
        {"import progress",
         Dialog::ImportProgress,
         {{{WithFig, rumah}, {WithFig, cherry}, {WithFig, apple}, refusedElsewhere, refusedUnheld}}},
        // Neither writes the dictionary, so another program's change stays
        // unread until the next write.
        {"export progress",
         Dialog::ExportProgress,
         {{{EnId, rumah}, {EnId, cherry}, {EnId, banana}, {EnIdElsewhere, banana}, refusedUnheld}}},
        {"find",
         Dialog::Find,
         {{{EnId, rumah}, {EnId, cherry}, {EnId, banana}, {EnIdElsewhere, banana}, refusedUnheld}}},
    }};
    const std::array<const char *, 5> events {"a word of the other direction handed over",
                                              "a word of this direction handed over", "the look-up timer",
                                              "another program's change", "the direction switched without waiting"};
    for (const Case &row : cases) {
        for (size_t event = 0; event < events.size(); ++event) {
            const Outcome &outcome = row.outcomes[event];
            QTest::addRow("%s, %s", row.name, events[event])
                << row.dialog << Event(event) << outcome.enId << outcome.shown.indonesian << outcome.shown.word;
        }
    }
}

void TestDialogTargets::aDialogActsOnWhatItWasOpenedOn()
{
    QFETCH(Dialog, dialog);
    QFETCH(Event, event);
    QFETCH(QByteArray, enId);
    QFETCH(bool, indonesian);
    QFETCH(QString, shown);
    // Typed, so that the look-up timer runs: banana is the entry to edit
    // or delete.
    auto *search = window->findChild<QLineEdit *>("txtCari");
    QTest::keyClicks(search, "ban");
    auto *list = window->findChild<WordList *>("lstData");
    QCOMPARE(list->selectedText(), "banana");
    QStringList lookedUpWhileOpen {"<the dialog never came>"};

    open(dialog, [&] {
        happen(event);
        lookedUpWhileOpen = lookedUp();
    });
    // What waited runs once the command is done.
    QTest::qWait(50);

    QCOMPARE(lookedUpWhileOpen, QStringList());
    QCOMPARE(readBytes(path("en-id.kvx")), enId);
    QCOMPARE(readBytes(path("id-en.kvx")), IdEn);
    QCOMPARE(window->findChild<QAction *>("mnuIdEn")->isChecked(), indonesian);
    QCOMPARE(list->selectedText(), shown);
    if (dialog == Dialog::ExportProgress)
        QVERIFY(readBytes(path("out.tsv")).startsWith("apple\tapel\nbanana\tpisang\n"));
    if (event == Event::HandedSameDirection || event == Event::HandedOtherDirection)
        QCOMPARE(lookedUp().value(0), shown);
}

QTEST_MAIN(TestDialogTargets)
#include "tst_dialogtargets.moc"

#include "fixture.h"
#include "modal.h"
#include "ui/exportdialogs.h"
#include "ui/importdialogs.h"
#include "ui/messages.h"

#include <QFileDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The other tests answer message boxes and the import file dialog ahead, so
// that these are never shown. Here nothing is answered ahead: the real window
// must show what a test answering ahead is told it shows, and give back what
// the same answer ahead gives back.
class TestDialogFunnels : public QObject
{
    Q_OBJECT

private slots:
    void init() { scope = std::make_unique<QObject>(); }
    void cleanup()
    {
        scope.reset();
        clearNextAnswers();
        clearNextFileNames();
    }

    void messageBoxShowsWhatIsAnsweredAhead_data();
    void messageBoxShowsWhatIsAnsweredAhead();
    void fileDialogOffersWhatIsAnsweredAhead_data();
    void fileDialogOffersWhatIsAnsweredAhead();
    void exportDialogGivesWhatIsAnsweredAhead_data();
    void exportDialogGivesWhatIsAnsweredAhead();

private:
    std::unique_ptr<QObject> scope;
};

// The name chosen, empty for a cancel; any other failure shows as itself.
static QString chosenOrCancelled(const Result<QString> &chosen)
{
    if (chosen)
        return *chosen;
    return chosen.error().cancelled() ? QString() : chosen.error().describe();
}

enum class Box { Report, DeleteQuestion };

// Opens the box and gives back whether it was answered to go on.
static bool open(Box box)
{
    switch (box) {
    case Box::Report:
        ShowMessage(nullptr, "Kamus tidak dapat dibaca:\nen-id.kvx", QMessageBox::Warning);
        return true;
    case Box::DeleteQuestion:
        return ConfirmDelete(nullptr, "don't");
    }
    return false;
}

void TestDialogFunnels::messageBoxShowsWhatIsAnsweredAhead_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("byEscape");
    QTest::addColumn<bool>("goesOn");

    QTest::newRow("a report closed with OK") << Box::Report << QMessageBox::Ok << false << true;
    QTest::newRow("the delete question answered Yes") << Box::DeleteQuestion << QMessageBox::Yes << false << true;
    QTest::newRow("the delete question answered No") << Box::DeleteQuestion << QMessageBox::No << false << false;
    QTest::newRow("the delete question closed with Esc, as No")
        << Box::DeleteQuestion << QMessageBox::No << true << false;
}

void TestDialogFunnels::messageBoxShowsWhatIsAnsweredAhead()
{
    QFETCH(Box, box);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, byEscape);
    QFETCH(bool, goesOn);

    QList<Message> ahead;
    setNextAnswer(answer, ahead);
    QCOMPARE(open(box), goesOn);
    QCOMPARE(ahead.size(), 1);

    QList<Message> shown;
    whenModal<QMessageBox>(scope.get(), [&](QMessageBox *real) {
        shown.append({real->windowTitle(), real->text(), real->icon(), real->standardButtons(),
                      real->defaultButton() ? real->standardButton(real->defaultButton()) : QMessageBox::NoButton});
        if (byEscape)
            QTest::keyClick(real, Qt::Key_Escape);
        else
            QTest::mouseClick(real->button(answer), Qt::LeftButton);
    });
    QCOMPARE(open(box), goesOn);
    QCOMPARE(shown, ahead);
}

void TestDialogFunnels::fileDialogOffersWhatIsAnsweredAhead_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a file chosen") << "s.tsv";
    QTest::newRow("cancelled") << "";
}

void TestDialogFunnels::fileDialogOffersWhatIsAnsweredAhead()
{
    QFETCH(QString, name);
    QTemporaryDir folder;
    const QString path = name.isEmpty() ? QString() : folder.filePath(name);
    if (!path.isEmpty())
        writeBytes(path, "a\t1\n");

    QStringList offeredAhead;
    setNextFileName(path, offeredAhead);
    QCOMPARE(chosenOrCancelled(ChooseImportSource(nullptr)), path);

    QStringList offered;
    whenModal<QFileDialog>(scope.get(), [&](QFileDialog *dialog) {
        offered = dialog->nameFilters();
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(path);
        // Accepted as the Open button does it, through QFileDialog's own accept().
        static_cast<QDialog *>(dialog)->accept();
    });
    QCOMPARE(chosenOrCancelled(ChooseImportSource(nullptr)), path);
    QCOMPARE(offered, offeredAhead);
}

void TestDialogFunnels::exportDialogGivesWhatIsAnsweredAhead_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("output");
    QTest::addColumn<ExportFormat>("format");
    QTest::newRow("StarDict") << "StarDict (*.ifo)"
                              << "kamus.ifo"
                              << "kamus" << ExportFormat::StarDict;
    QTest::newRow("TSV, typed without its extension") << "Teks UTF-8, kata TAB arti (*.tsv)"
                                                      << "kamus"
                                                      << "kamus" << ExportFormat::Tsv;
}

// The save dialog starts in the user's documents folder under the
// dictionary's name, and the type chosen there decides the format.
void TestDialogFunnels::exportDialogGivesWhatIsAnsweredAhead()
{
    QFETCH(QString, type);
    QFETCH(QString, name);
    QFETCH(QString, output);
    QFETCH(ExportFormat, format);
    QTemporaryDir home;
    const QByteArray homeBefore = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    const auto restoreHome = qScopeGuard([&homeBefore] { qputenv("HOME", homeBefore); });
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY2(documents.startsWith(home.path()), qPrintable(documents));
    QVERIFY(QDir().mkpath(documents));
    const QString dictionary = "/elsewhere/en-id.kvx";

    QStringList offeredAhead;
    setNextFileName(QDir(documents).filePath(name), offeredAhead, type);
    const Result<ExportTarget> ahead = ChooseExportTarget(nullptr, dictionary);
    QVERIFY(ahead);
    QCOMPARE(ahead->output, QDir(documents).filePath(output));
    QCOMPARE(ahead->format, format);

    QStringList offered;
    QStringList suggested;
    whenModal<QFileDialog>(scope.get(), [&](QFileDialog *dialog) {
        offered = dialog->nameFilters();
        suggested = dialog->selectedFiles();
        dialog->selectNameFilter(type);
        dialog->selectFile(name);
        // Accepted as the Save button does it, through QFileDialog's own accept().
        static_cast<QDialog *>(dialog)->accept();
    });
    const Result<ExportTarget> chosen = ChooseExportTarget(nullptr, dictionary);
    QCOMPARE(offered, offeredAhead);
    QCOMPARE(suggested, QStringList({QDir(documents).filePath("en-id.ifo")}));
    QVERIFY(chosen);
    QCOMPARE(chosen->output, ahead->output);
    QCOMPARE(chosen->format, ahead->format);
}

QTEST_MAIN(TestDialogFunnels)
#include "tst_dialogfunnels.moc"

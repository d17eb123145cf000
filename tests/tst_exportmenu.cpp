#include "modal.h"
#include "ui/exportdialogs.h"
#include "window.h"

#include <QAction>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// Exporting the dictionary shown from the Dictionary menu: the save dialog's
// types decide the format, the files take the chosen name, the progress
// dialog's Cancel and a failed write leave no file behind, and the dictionary
// itself is never written.
class TestExportMenu : public CommandFixture
{
    Q_OBJECT

private slots:
    void cancelInTheSaveDialogWritesNothing();
    void eachTypeWritesItsFilesUnderTheChosenName_data();
    void eachTypeWritesItsFilesUnderTheChosenName();
    void exportsTheDictionaryOfTheDirectionShown_data();
    void exportsTheDictionaryOfTheDirectionShown();
    void cancelInTheProgressDialogLeavesNoFile_data();
    void cancelInTheProgressDialogLeavesNoFile();
    void failedWriteNamesTheFileAndLeavesNothing_data();
    void failedWriteNamesTheFileAndLeavesNothing();
    void dictionaryIsNeverWritten_data();
    void dictionaryIsNeverWritten();

private:
    QString out(const QString &name = QString()) const { return QDir(folder->path()).filePath("out/" + name); }
    QStringList filesIn(const QString &path) const
    {
        return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
    void exportAs(const QString &chosen, const QString &type);

    QStringList offeredFilters;
    // The first line has no head word, so it is left out.
    const QByteArray fixture = "\tarti tanpa kata\r\nApple\tapel\r\nmango\tmangga\r\n";
};

namespace {

const QString starDict = "StarDict (*.ifo)";
const QString dictd = "dictd (*.index)";
const QString tsv = "Teks UTF-8, kata TAB arti (*.tsv)";

} // namespace

void TestExportMenu::exportAs(const QString &chosen, const QString &type)
{
    setNextFileName(chosen, offeredFilters, type);
    // One box at most is expected; a second is noted, so that it fails the
    // test instead of waiting for ever.
    setNextAnswer(QMessageBox::Ok, messages);
    setNextAnswer(QMessageBox::Ok, messages);
    mnuEkspor(*window)->trigger();
}

void TestExportMenu::cancelInTheSaveDialogWritesNothing()
{
    window = openWindow(folder->path(), fixture);
    exportAs(QString(), QString());

    QCOMPARE(offeredFilters, QStringList({starDict, dictd, tsv}));
    QCOMPARE(messages, QList<Message>());
    QCOMPARE(filesIn(folder->path()), QStringList({"en-id.kvx"}));
}

void TestExportMenu::eachTypeWritesItsFilesUnderTheChosenName_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("StarDict") << "kamus.ifo" << starDict << QStringList({"kamus.ifo", "kamus.idx", "kamus.dict.dz"});
    QTest::newRow("dictd") << "kamus.index" << dictd << QStringList({"kamus.index", "kamus.dict.dz"});
    QTest::newRow("TSV") << "kamus.tsv" << tsv << QStringList({"kamus.tsv"});
    QTest::newRow("a name without an extension takes the type's")
        << "kamus" << dictd << QStringList({"kamus.index", "kamus.dict.dz"});
    QTest::newRow("the type chosen wins over the extension typed") << "kamus.ifo" << tsv << QStringList({"kamus.tsv"});
    QTest::newRow("an extension in capitals is taken off too") << "kamus.TSV" << tsv << QStringList({"kamus.tsv"});
    QTest::newRow("a dot that is no type's extension stays in the name")
        << "kamus.v2" << tsv << QStringList({"kamus.v2.tsv"});
}

void TestExportMenu::eachTypeWritesItsFilesUnderTheChosenName()
{
    QFETCH(QString, chosen);
    QFETCH(QString, type);
    QFETCH(QStringList, expected);
    window = openWindow(folder->path(), fixture);
    QVERIFY(QDir(folder->path()).mkdir("out"));

    exportAs(out(chosen), type);

    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].icon, QMessageBox::Information);
    QStringList lines = messages[0].text.split('\n');
    QCOMPARE(lines.takeFirst(), "2 entri diekspor ke:");
    QCOMPARE(lines.takeLast(), "1 baris tanpa kata dilewati.");
    QCOMPARE(lines.takeLast(), "");
    // The box names every file written, and nothing else is left in the
    // folder; a StarDict export may add its .syn of inflected forms.
    QStringList named;
    for (const QString &line : std::as_const(lines)) {
        QCOMPARE(QFileInfo(line).absolutePath(), QDir::toNativeSeparators(out().chopped(1)));
        named.append(QFileInfo(line).fileName());
    }
    for (const QString &file : std::as_const(expected))
        QVERIFY2(named.contains(file), qPrintable(named.join(", ")));
    QCOMPARE(lblStatus(*window)->text(), "Diekspor ke " + expected.first() + ": 2 entri");
    named.sort();
    QCOMPARE(filesIn(out()), named);
    QCOMPARE(readBytes(path()), fixture);
}

void TestExportMenu::exportsTheDictionaryOfTheDirectionShown_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QByteArray>("exported");
    QTest::newRow("Inggris - Indonesia") << "mnuEnId" << QByteArray("Apple\tapel\nmango\tmangga\n");
    QTest::newRow("Indonesia - Inggris") << "mnuIdEn" << QByteArray("apel\tapple\ncaf\xC3\xA9\tcafe\n");
}

// The table exported is the one shown, its Windows-1252 made UTF-8.
void TestExportMenu::exportsTheDictionaryOfTheDirectionShown()
{
    QFETCH(QString, direction);
    QFETCH(QByteArray, exported);
    writeBytes(QDir(folder->path()).filePath("id-en.kvx"), "apel\tapple\r\ncaf\xE9\tcafe\r\n");
    window = openWindow(folder->path(), fixture);
    window->findChild<QAction *>(direction)->trigger();

    exportAs(QDir(folder->path()).filePath("kamus.tsv"), tsv);

    QCOMPARE(messages.size(), 1);
    QCOMPARE(readBytes(QDir(folder->path()).filePath("kamus.tsv")), exported);
}

void TestExportMenu::cancelInTheProgressDialogLeavesNoFile_data()
{
    QTest::addColumn<QString>("type");
    QTest::newRow("StarDict") << starDict;
    QTest::newRow("dictd") << dictd;
    QTest::newRow("TSV") << tsv;
}

void TestExportMenu::cancelInTheProgressDialogLeavesNoFile()
{
    QFETCH(QString, type);
    // Large enough that the dialog reports progress many times before the end.
    QByteArray big;
    for (int i = 0; i < 100000; ++i)
        big += "word" + QByteArray::number(i) + "\tkata " + QByteArray::number(i) + "\r\n";
    window = openWindow(folder->path(), big);
    QVERIFY(QDir(folder->path()).mkdir("out"));

    bool cancelled = false;
    whenModal<QProgressDialog>(scope.get(), [&cancelled](QProgressDialog *progress) {
        QCOMPARE(progress->windowTitle(), "Ekspor Kamus");
        QVERIFY2(progress->labelText().startsWith("Mengekspor ke kamus."), qPrintable(progress->labelText()));
        QVERIFY(progress->value() < progress->maximum());
        auto *cancel = progress->findChild<QPushButton *>();
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), "Batal");
        QTest::mouseClick(cancel, Qt::LeftButton);
        cancelled = progress->wasCanceled();
    });
    exportAs(out("kamus"), type);

    QVERIFY(cancelled);
    QCOMPARE(messages, QList<Message>());
    QCOMPARE(filesIn(out()), QStringList());
    QCOMPARE(readBytes(path()), big);
}

void TestExportMenu::failedWriteNamesTheFileAndLeavesNothing_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QStringList>("left");

    // Root writes into a read-only folder all the same: a name taken by a
    // folder stops it too.
    QTest::newRow("a read-only folder") << tsv << ""
                                        << "kamus.tsv" << QStringList();
    QTest::newRow("a StarDict file's name taken by a folder") << starDict << "kamus.dict.dz"
                                                              << "kamus.dict.dz" << QStringList({"kamus.dict.dz"});
    QTest::newRow("a dictd file's name taken by a folder") << dictd << "kamus.index"
                                                           << "kamus.index" << QStringList({"kamus.index"});
}

void TestExportMenu::failedWriteNamesTheFileAndLeavesNothing()
{
    QFETCH(QString, type);
    QFETCH(QString, taken);
    QFETCH(QString, named);
    QFETCH(QStringList, left);
    window = openWindow(folder->path(), fixture);
    QVERIFY(QDir(folder->path()).mkdir("out"));
    if (taken.isEmpty()) {
        if (geteuid() == 0)
            QSKIP("root writes into a read-only folder");
        QCOMPARE(chmod(qPrintable(out()), 0555), 0);
    } else {
        QVERIFY(QDir(out()).mkdir(taken));
    }

    exportAs(out("kamus"), type);
    (void)chmod(qPrintable(out()), 0755);

    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].icon, QMessageBox::Warning);
    // The file, then the reason the system gave.
    const QString opening = "Kamus tidak dapat diekspor:\n" + out(named) + "\n\n";
    QVERIFY2(messages[0].text.startsWith(opening), qPrintable(messages[0].text));
    QVERIFY(messages[0].text.size() > opening.size());
    QCOMPARE(filesIn(out()), left);
    QCOMPARE(readBytes(path()), fixture);
}

void TestExportMenu::dictionaryIsNeverWritten_data()
{
    QTest::addColumn<QString>("type");
    QTest::newRow("StarDict") << starDict;
    QTest::newRow("dictd") << dictd;
    QTest::newRow("TSV") << tsv;
}

// A file the store would tidy on its next write (an empty line, out of
// order, no line end at the end) shows any write at once.
void TestExportMenu::dictionaryIsNeverWritten()
{
    QFETCH(QString, type);
    const QByteArray untidy = "mango\tmangga\r\n\r\nApple\tapel";
    window = openWindow(folder->path(), untidy);
    const QDateTime modified = QFileInfo(path()).lastModified();

    // Beside the dictionary, under its own name.
    exportAs(QDir(folder->path()).filePath("en-id"), type);

    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].icon, QMessageBox::Information);
    QCOMPARE(readBytes(path()), untidy);
    QCOMPARE(QFileInfo(path()).lastModified(), modified);
    QCOMPARE(listedWords(*window), QStringList({"mango", "Apple"}));
}

QTEST_MAIN(TestExportMenu)
#include "tst_exportmenu.moc"

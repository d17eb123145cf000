#include "modal.h"
#include "ui/frmcariarti.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScopeGuard>
#include <QTest>

#include <memory>

// The find in meanings dialog, driven by keys and the mouse over a table's bytes.
class TestFindInMeanings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void opensAsAModalDialogOnTheSearchLine();
    void typingShowsTheMatchesAndTheirCount_data();
    void typingShowsTheMatchesAndTheirCount();
    void wholeWordMatchesComeFirst_data();
    void wholeWordMatchesComeFirst();
    void keysChooseTheEntryByItsPosition_data();
    void keysChooseTheEntryByItsPosition();
    void doubleClickChoosesThatEntry();
    void enterWithoutMatchesKeepsTheDialogOpen();
    void escapeChoosesNothing_data();
    void escapeChoosesNothing();
    void theRestOfALargeTableIsFoundAfterTheFirstMatches();
    void aNewQueryDropsTheSearchStillGoing();
    void wholeWordMatchesStayFirstWhileTheSearchGoesOn();
    void blackOnWhiteUnderADarkDesktop();

private:
    void openOn(const QByteArray &bytes);
    QStringList rows() const;

    LineTable table;
    std::unique_ptr<frmCariArti> dialog;
};

// The same head word three times, told apart only by position.
static const QByteArray Runs =
    "run\tlari\r\n"
    "run\tberlari cepat\r\n"
    "walk\tjalan kaki\r\n"
    "run\tmenjalankan mesin\r\n"
    "caf\xE9\tkedai kopi\r\n"
    "long\tpanjang sekali "
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\r\n";

void TestFindInMeanings::init()
{
    openOn(Runs);
}

// A dialog over the table of bytes, shown.
void TestFindInMeanings::openOn(const QByteArray &bytes)
{
    dialog.reset();
    table = LineTable::fromFileBytes(bytes);
    dialog = std::make_unique<frmCariArti>(table);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
}

QStringList TestFindInMeanings::rows() const
{
    QStringList shown;
    const QAbstractItemModel *model = dialog->lstHasil->model();
    for (int row = 0; row < model->rowCount(); ++row)
        shown += model->index(row, 0).data().toString();
    return shown;
}

void TestFindInMeanings::opensAsAModalDialogOnTheSearchLine()
{
    // As the main window opens it: made, then run, never shown before.
    dialog = std::make_unique<frmCariArti>(table);
    whenModal<frmCariArti>(this, [](frmCariArti *shown) {
        QCOMPARE(shown->windowTitle(), QStringLiteral("Cari dalam Arti"));
        QTRY_COMPARE(QApplication::focusWidget(), shown->txtCariArti);
        QTest::keyClicks(QApplication::focusWidget(), "jalan");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });

    QCOMPARE(dialog->exec(), int(QDialog::Accepted));
    QCOMPARE(dialog->selectedPosition(), 2);
}

void TestFindInMeanings::typingShowsTheMatchesAndTheirCount_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("count");

    QTest::newRow("each match shows its head word and meaning")
        << "lari"
        << QStringList {QString::fromUtf8("run \xE2\x80\x94 lari"), QString::fromUtf8("run \xE2\x80\x94 berlari cepat")}
        << "2 hasil, 1 kata utuh";
    QTest::newRow("the head word is decoded from Windows-1252")
        << "KOPI" << QStringList {QString::fromUtf8("caf\xC3\xA9 \xE2\x80\x94 kedai kopi")} << "1 hasil, 1 kata utuh";
    QTest::newRow("a long meaning shows its start")
        << "sekali"
        << QStringList {QString::fromUtf8("long \xE2\x80\x94 panjang sekali ") + QString(65, QLatin1Char('a'))
                        + QString::fromUtf8("\xE2\x80\xA6")}
        << "1 hasil, 1 kata utuh";
    QTest::newRow("no match shows a count of nothing") << "terbang" << QStringList() << "0 hasil";
    QTest::newRow("a blank query shows no count") << "  " << QStringList() << "";
}

void TestFindInMeanings::typingShowsTheMatchesAndTheirCount()
{
    QFETCH(QString, query);
    QFETCH(QStringList, shown);
    QFETCH(QString, count);

    // Whatever an earlier query showed goes.
    QTest::keyClicks(dialog->txtCariArti, "mesin");
    dialog->txtCariArti->clear();
    QTest::keyClicks(dialog->txtCariArti, query);

    QCOMPARE(rows(), shown);
    QCOMPARE(dialog->lblJumlah->text(), count);
}

// "eat" stands alone in some meanings and hides inside words of others,
// which come earlier in the file.
static const QByteArray Eats = "besar\tgreat, big\r\n"
                               "makan\tto eat\r\n"
                               "ancaman\tthreat\r\n"
                               "kematian\tdeath\r\n"
                               "santap\teat a meal\r\n"
                               "bersama\teat together\r\n";

void TestFindInMeanings::wholeWordMatchesComeFirst_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("count");

    const QString dash = QString::fromUtf8(" \xE2\x80\x94 ");
    const QStringList eat {"makan" + dash + "to eat",         "santap" + dash + "eat a meal",
                           "bersama" + dash + "eat together", "besar" + dash + "great, big",
                           "ancaman" + dash + "threat",       "kematian" + dash + "death"};
    QTest::newRow("whole words first, then parts of words, each in file order")
        << "eat" << eat << "6 hasil, 3 kata utuh";
    QTest::newRow("letter case and accents do not matter") << QString::fromUtf8("\xC3\x89"
                                                                                "AT")
                                                           << eat << "6 hasil, 3 kata utuh";
    QTest::newRow("a second word inside a longer word makes the match partial")
        << "to eat" << QStringList {"makan" + dash + "to eat", "bersama" + dash + "eat together"}
        << "2 hasil, 1 kata utuh";
    QTest::newRow("only parts of words count none whole")
        << "eath" << QStringList {"kematian" + dash + "death"} << "1 hasil, 0 kata utuh";
}

void TestFindInMeanings::wholeWordMatchesComeFirst()
{
    QFETCH(QString, query);
    QFETCH(QStringList, shown);
    QFETCH(QString, count);
    openOn(Eats);

    QTest::keyClicks(dialog->txtCariArti, query);

    QCOMPARE(rows(), shown);
    QCOMPARE(dialog->lblJumlah->text(), count);
}

void TestFindInMeanings::keysChooseTheEntryByItsPosition_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("downs");
    QTest::addColumn<int>("position");

    QTest::newRow("Enter on the search line takes the first match") << Runs << "lari" << 0 << 0;
    QTest::newRow("Down goes to the first match") << Runs << "lari" << 1 << 0;
    QTest::newRow("a second Down takes the second of equal head words") << Runs << "lari" << 2 << 1;
    QTest::newRow("the position is the table's, not the row's") << Runs << "jalan" << 2 << 3;
    QTest::newRow("Down past the last match stays on it") << Runs << "jalan" << 5 << 3;
    QTest::newRow("Enter takes the first whole match, not the first in the file") << Eats << "eat" << 0 << 1;
    QTest::newRow("Down goes on from the last whole match to the first partial") << Eats << "eat" << 4 << 0;
}

void TestFindInMeanings::keysChooseTheEntryByItsPosition()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, query);
    QFETCH(int, downs);
    QFETCH(int, position);
    openOn(bytes);

    QTest::keyClicks(dialog->txtCariArti, query);
    for (int down = 0; down < downs; ++down)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), downs > 0 ? static_cast<QWidget *>(dialog->lstHasil) : dialog->txtCariArti);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->selectedPosition(), position);
}

void TestFindInMeanings::doubleClickChoosesThatEntry()
{
    QTest::keyClicks(dialog->txtCariArti, "jalan");
    const QRect second = dialog->lstHasil->visualRect(dialog->lstHasil->model()->index(1, 0));
    // A double click is a press, a release and then the double-click event.
    QTest::mouseClick(dialog->lstHasil->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(dialog->lstHasil->viewport(), Qt::LeftButton, {}, second.center());

    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(dialog->selectedPosition(), 3);
}

void TestFindInMeanings::enterWithoutMatchesKeepsTheDialogOpen()
{
    QTest::keyClicks(dialog->txtCariArti, "terbang");
    QTest::keyClick(dialog->txtCariArti, Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QVERIFY(dialog->isVisible());
    QCOMPARE(QApplication::focusWidget(), dialog->txtCariArti);
    QCOMPARE(dialog->selectedPosition(), -1);
}

void TestFindInMeanings::escapeChoosesNothing_data()
{
    QTest::addColumn<int>("downs");
    QTest::newRow("Esc on the search line") << 0;
    QTest::newRow("Esc on a match in the list") << 2;
}

void TestFindInMeanings::escapeChoosesNothing()
{
    QFETCH(int, downs);
    QTest::keyClicks(dialog->txtCariArti, "lari");
    for (int down = 0; down < downs; ++down)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->selectedPosition(), -1);
}

// A table large enough to be searched in pieces: every seventh line holds
// the rare word, the first and the last line among them.
constexpr int LargeLines = 200'005;
constexpr int RareLines = 28'573;

static QByteArray largeTable()
{
    QByteArray bytes;
    for (int line = 0; line < LargeLines; ++line)
        bytes += "w" + QByteArray::number(line) + (line % 7 == 0 ? "\tkata langka\r\n" : "\tkata biasa\r\n");
    return bytes;
}

void TestFindInMeanings::theRestOfALargeTableIsFoundAfterTheFirstMatches()
{
    openOn(largeTable());

    QTest::keyClicks(dialog->txtCariArti, "langka");
    QVERIFY(dialog->isSearching());
    QVERIFY(dialog->lblJumlah->text().endsWith(QChar(0x2026)));
    const int first = dialog->lstHasil->model()->rowCount();
    QVERIFY(first > 0 && first < RareLines);

    QTRY_VERIFY(!dialog->isSearching());
    const QAbstractItemModel *model = dialog->lstHasil->model();
    QCOMPARE(model->rowCount(), RareLines);
    QCOMPARE(dialog->lblJumlah->text(), QStringLiteral("%1 hasil, %1 kata utuh").arg(RareLines));
    QCOMPARE(model->index(model->rowCount() - 1, 0).data().toString(),
             QString::fromUtf8("w200004 \xE2\x80\x94 kata langka"));

    // The last match, reached from the search line and chosen by position.
    QTest::keyClick(dialog->txtCariArti, Qt::Key_Down);
    QTest::keyClick(dialog->lstHasil, Qt::Key_End);
    QTest::keyClick(dialog->lstHasil, Qt::Key_Return);
    QCOMPARE(dialog->selectedPosition(), LargeLines - 1);
}

void TestFindInMeanings::aNewQueryDropsTheSearchStillGoing()
{
    openOn(largeTable());

    QTest::keyClicks(dialog->txtCariArti, "kata");
    QVERIFY(dialog->isSearching());
    QCoreApplication::processEvents();
    QTest::keyClicks(dialog->txtCariArti, " langka");

    QTRY_VERIFY(!dialog->isSearching());
    QCOMPARE(dialog->lstHasil->model()->rowCount(), RareLines);
    QCOMPARE(dialog->lblJumlah->text(), QStringLiteral("%1 hasil, %1 kata utuh").arg(RareLines));
}

// The large table again, with every fifth line not already rare holding the
// word only inside a longer one.
static bool holdsPartOfTheRareWord(int line)
{
    return line % 5 == 0 && line % 7 != 0;
}

static QByteArray mixedLargeTable()
{
    QByteArray bytes;
    for (int line = 0; line < LargeLines; ++line) {
        const QByteArray meaning = line % 7 == 0 ? "\tkata langka\r\n"
            : holdsPartOfTheRareWord(line)       ? "\tkelangkaan\r\n"
                                                 : "\tkata biasa\r\n";
        bytes += "w" + QByteArray::number(line) + meaning;
    }
    return bytes;
}

// The line numbers of the rows, whole matches first: each group in file
// order, and no whole match after a partial one. Empty when they are not so.
static QList<int> wholeThenPartial(const QAbstractItemModel &model)
{
    QList<int> lines;
    bool partialSeen = false;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString text = model.index(row, 0).data().toString();
        const int line = text.sliced(1, text.indexOf(QLatin1Char(' ')) - 1).toInt();
        const bool whole = text.endsWith(QStringLiteral("kata langka"));
        const bool partialStarts = !whole && !partialSeen;
        if ((whole && partialSeen) || (!partialStarts && !lines.isEmpty() && line <= lines.last()))
            return {};
        partialSeen = !whole;
        lines.append(line);
    }
    return lines;
}

void TestFindInMeanings::wholeWordMatchesStayFirstWhileTheSearchGoesOn()
{
    openOn(mixedLargeTable());
    QAbstractItemModel *model = dialog->lstHasil->model();
    // Rows said to be inserted where they are not would leave the view wrong.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    QTest::keyClicks(dialog->txtCariArti, "langka");
    QVERIFY(dialog->isSearching());
    QVERIFY(!wholeThenPartial(*model).isEmpty());
    QCOMPARE(wholeThenPartial(*model).first(), 0);
    // Whole matches found later go in above the partial ones found before.
    while (dialog->isSearching()) {
        QCoreApplication::processEvents();
        QVERIFY(!wholeThenPartial(*model).isEmpty());
    }

    QList<int> expected;
    for (int line = 0; line < LargeLines; line += 7)
        expected.append(line);
    for (int line = 0; line < LargeLines; ++line) {
        if (holdsPartOfTheRareWord(line))
            expected.append(line);
    }
    QCOMPARE(wholeThenPartial(*model), expected);
    QCOMPARE(dialog->lblJumlah->text(), QStringLiteral("%1 hasil, %2 kata utuh").arg(expected.size()).arg(RareLines));

    // Down from the last whole match goes on to the first partial one.
    QTest::keyClick(dialog->txtCariArti, Qt::Key_Down);
    dialog->lstHasil->setCurrentIndex(model->index(RareLines - 1, 0));
    QTest::keyClick(dialog->lstHasil, Qt::Key_Down);
    QTest::keyClick(dialog->lstHasil, Qt::Key_Return);
    QCOMPARE(dialog->selectedPosition(), 5);
}

void TestFindInMeanings::blackOnWhiteUnderADarkDesktop()
{
    const QPalette desktop = QApplication::palette();
    QPalette dark = desktop;
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        dark.setColor(role, QColor(0x20, 0x20, 0x20));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(0xE0, 0xE0, 0xE0));
    QApplication::setPalette(dark);
    const auto restore = qScopeGuard([&] { QApplication::setPalette(desktop); });
    openOn(Runs);

    for (QWidget *field : std::initializer_list<QWidget *> {dialog->txtCariArti, dialog->lstHasil}) {
        QCOMPARE(field->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(field->palette().color(QPalette::Text), QColor(Qt::black));
    }
    QCOMPARE(dialog->lblJumlah->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(dialog->lblJumlah->palette().color(QPalette::WindowText), QColor(Qt::black));
    QVERIFY(dialog->autoFillBackground());
}

QTEST_MAIN(TestFindInMeanings)
#include "tst_findinmeanings.moc"

#include "frmcariarti.h"
#include "modal.h"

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
    void keysChooseTheEntryByItsPosition_data();
    void keysChooseTheEntryByItsPosition();
    void doubleClickChoosesThatEntry();
    void enterWithoutMatchesKeepsTheDialogOpen();
    void escapeChoosesNothing_data();
    void escapeChoosesNothing();
    void theRestOfALargeTableIsFoundAfterTheFirstMatches();
    void aNewQueryDropsTheSearchStillGoing();
    void blackOnWhiteUnderADarkDesktop();

private:
    void openOn(const QByteArray &bytes);
    QStringList rows() const;

    LineTable table;
    std::unique_ptr<frmCariArti> dialog;
};

// The same head word three times, told apart only by position.
static const QByteArray Runs = "run\tlari\r\n"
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
        << "lari" << QStringList{QString::fromUtf8("run \xE2\x80\x94 lari"), QString::fromUtf8("run \xE2\x80\x94 berlari cepat")}
        << "2 hasil";
    QTest::newRow("the head word is decoded from Windows-1252")
        << "KOPI" << QStringList{QString::fromUtf8("caf\xC3\xA9 \xE2\x80\x94 kedai kopi")} << "1 hasil";
    QTest::newRow("a long meaning shows its start")
        << "sekali" << QStringList{QString::fromUtf8("long \xE2\x80\x94 panjang sekali ") + QString(65, QLatin1Char('a'))
                                   + QString::fromUtf8("\xE2\x80\xA6")}
        << "1 hasil";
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

void TestFindInMeanings::keysChooseTheEntryByItsPosition_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("downs");
    QTest::addColumn<int>("position");

    QTest::newRow("Enter on the search line takes the first match") << "lari" << 0 << 0;
    QTest::newRow("Down goes to the first match") << "lari" << 1 << 0;
    QTest::newRow("a second Down takes the second of equal head words") << "lari" << 2 << 1;
    QTest::newRow("the position is the table's, not the row's") << "jalan" << 2 << 3;
    QTest::newRow("Down past the last match stays on it") << "jalan" << 5 << 3;
}

void TestFindInMeanings::keysChooseTheEntryByItsPosition()
{
    QFETCH(QString, query);
    QFETCH(int, downs);
    QFETCH(int, position);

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
    QCOMPARE(dialog->lblJumlah->text(), QStringLiteral("%1 hasil").arg(RareLines));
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
    QCOMPARE(dialog->lblJumlah->text(), QStringLiteral("%1 hasil").arg(RareLines));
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

    for (QWidget *field : std::initializer_list<QWidget *>{dialog->txtCariArti, dialog->lstHasil}) {
        QCOMPARE(field->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(field->palette().color(QPalette::Text), QColor(Qt::black));
    }
    QCOMPARE(dialog->lblJumlah->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(dialog->lblJumlah->palette().color(QPalette::WindowText), QColor(Qt::black));
    QVERIFY(dialog->autoFillBackground());
}

QTEST_MAIN(TestFindInMeanings)
#include "tst_findinmeanings.moc"

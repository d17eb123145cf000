#include "fixture.h"
#include "store/dictionaryfile.h"
#include "ui/busystate.h"
#include "ui/frmmain.h"
#include "ui/messages.h"
#include "ui/searchhint.h"
#include "ui/windowparts.h"
#include "ui/wordlist.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The list's file order is not sorted on purpose: finds go from the top.
static const QByteArray EnId = "apple\tapel\r\n"
                               "banana\tpisang\r\n"
                               "cat\tkucing\r\n"
                               "Car\tmobil\r\n"
                               "catalog\tkatalog\r\n"
                               "cat food\tmakanan kucing\r\n"
                               "plain line\r\n"
                               "zebra\tzebra\tkuda belang\r\n";
static const QByteArray IdEn = "air\twater\r\nbuku\tbook\r\n";

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsOnEnglishToIndonesian();
    void busyStateHoldsWhileALoadRuns();
    void eachMeaningShowsFromItsFirstLine();
    void controlsHaveTheirPlaces();
    void tabOrderIsSearchMeaningList();
    void windowGrowsButNeverShrinksBelowItsDesignedSize();
    void growingGivesTheRoomToTheListAndTheMeaning_data();
    void growingGivesTheRoomToTheListAndTheMeaning();
    void focusedBoxWearsARing_data();
    void focusedBoxWearsARing();
    void menusAndShortcuts_data();
    void menusAndShortcuts();
    void editShortcutsReachTheirCommandsFromTheSearchBox_data();
    void editShortcutsReachTheirCommandsFromTheSearchBox();
    void directionKeysSwitchAndKeepTheSearchText();
    void sameDirectionAgainDoesNothing();
    void missingFileIsCreatedEmpty();
    void missingFileKeepsTheMeaningShown();
    void unreadableFileIsReportedAndNeverWritten();
    void searching_data();
    void searching();
    void searchingAnEmptyListChangesNothing();
    void arrowKeysMoveTheSelection_data();
    void arrowKeysMoveTheSelection();
    void otherKeysLeaveTheSelection_data();
    void otherKeysLeaveTheSelection();
    void clickingAnEntryShowsItsMeaning();
    void anotherWindowsLoadLeavesThisOneItsMeanings();
    void largeDictionaryLoadsAndSearches();

private:
    frmMain &open();
    void verifyIdle();
    int selected() const { return lstData(*window)->selectedPosition(); }
    QString meaning() const { return txtData(*window)->toPlainText(); }
    static QString shown(const QString &line) { return DisplayText(line).replace("\r\n", "\n"); }
    QString enIdPath() const { return dir->filePath("en-id.kvx"); }

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<frmMain> window;
};

void TestMainWindow::init()
{
    dir = std::make_unique<QTemporaryDir>();
    writeBytes(enIdPath(), EnId);
    writeBytes(dir->filePath("id-en.kvx"), IdEn);
}

void TestMainWindow::cleanup()
{
    clearNextAnswers();
    window.reset();
    dir.reset();
}

frmMain &TestMainWindow::open()
{
    window = std::make_unique<frmMain>(dir->path());
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("main window did not become active");
    return *window;
}

// After every load the busy state is gone.
void TestMainWindow::verifyIdle()
{
    QVERIFY(window->isEnabled());
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(lstData(*window)->isVisible());
}

void TestMainWindow::busyStateHoldsWhileALoadRuns()
{
    frmMain &w = open();
    txtCari(w)->setFocus();
    {
        const BusyState busy(&w, lstData(w));
        QVERIFY(!w.isEnabled());
        QVERIFY(!txtCari(w)->isEnabled());
        QCOMPARE(w.cursor().shape(), Qt::WaitCursor);
        QVERIFY(!lstData(w)->isVisible());
    }
    verifyIdle();
    QCOMPARE(QApplication::focusWidget(), txtCari(w));
}

void TestMainWindow::eachMeaningShowsFromItsFirstLine()
{
    QByteArray longMeaning;
    for (int i = 0; i < 60; ++i)
        longMeaning += "\tline " + QByteArray::number(i);
    writeBytes(enIdPath(), "apple" + longMeaning + "\r\nbanana" + longMeaning + "\r\ncar\tmobil\r\n");
    frmMain &w = open();
    QScrollBar *bar = txtData(w)->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());

    QTest::keyClick(txtCari(w), Qt::Key_Down);

    QCOMPARE(bar->value(), 0);
    QVERIFY(meaning().startsWith("banana =\n"));
    QTest::keyClick(txtCari(w), Qt::Key_Down);
    QCOMPARE(meaning(), QString("car =\nmobil"));
    QCOMPARE(bar->maximum(), 0);
}

void TestMainWindow::startsOnEnglishToIndonesian()
{
    frmMain &w = open();

    QCOMPARE(w.windowTitle(), QString("Brenvik Dictionary V1.0: Inggris-Indonesia"));
    QVERIFY(mnuEnId(w)->isChecked());
    QVERIFY(!mnuIdEn(w)->isChecked());
    QCOMPARE(lstData(w)->count(), 8);
    QCOMPARE(selected(), 0);
    QCOMPARE(meaning(), QString("apple =\napel"));
    QCOMPARE(QApplication::focusWidget(), txtCari(w));
    verifyIdle();
}

void TestMainWindow::controlsHaveTheirPlaces()
{
    frmMain &w = open();

    QCOMPARE(w.centralWidget()->size(), QSize(334, 317));
    QCOMPARE(txtCari(w)->geometry(), QRect(8, 16, 325, 21));
    QCOMPARE(lstData(w)->geometry(), QRect(8, 40, 141, 275));
    QCOMPARE(txtData(w)->geometry(), QRect(160, 40, 169, 277));
    QCOMPARE(Label1(w)->pos(), QPoint(8, 0));
    QCOMPARE(Label1(w)->text(), QString("Search"));
    QCOMPARE(Label1(w)->size(), Label1(w)->sizeHint());
    QVERIFY(txtData(w)->isReadOnly());
    QCOMPARE(txtData(w)->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(txtData(w)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(txtCari(w)->toolTip(), QString("Cari Kata"));
    QCOMPARE(lstData(w)->toolTip(), QString("Daftar Kata"));
    QCOMPARE(txtData(w)->toolTip(), QString("Arti"));
    QCOMPARE(w.minimumSize(), w.size());
}

void TestMainWindow::tabOrderIsSearchMeaningList()
{
    frmMain &w = open();
    QCOMPARE(QApplication::focusWidget(), txtCari(w));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), txtData(w));
    // The read-only box passes Tab on rather than typing it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), lstData(w));
}

void TestMainWindow::windowGrowsButNeverShrinksBelowItsDesignedSize()
{
    frmMain &w = open();
    const QSize least = w.size();

    w.resize(100, 100);
    QCOMPARE(w.size(), least);
    QCOMPARE(w.centralWidget()->size(), QSize(334, 317));
    // Nothing caps it, so a window manager offers to maximize it.
    QCOMPARE(w.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

void TestMainWindow::growingGivesTheRoomToTheListAndTheMeaning_data()
{
    QTest::addColumn<QSize>("extra");
    QTest::newRow("wider") << QSize(200, 0);
    QTest::newRow("taller") << QSize(0, 150);
    QTest::newRow("both, by odd amounts") << QSize(101, 77);
}

void TestMainWindow::growingGivesTheRoomToTheListAndTheMeaning()
{
    QFETCH(QSize, extra);
    frmMain &w = open();
    const QSize least = w.size();
    const QRect search = txtCari(w)->geometry();
    const QRect hint = lblHint(w)->geometry();
    const QRect list = lstData(w)->geometry();
    const QRect meaning = txtData(w)->geometry();
    const auto *background = w.findChild<QLabel *>(QStringLiteral("background"));
    QVERIFY(background);

    w.resize(least + extra);
    QTRY_COMPARE(w.centralWidget()->size(), QSize(334, 317) + extra);

    // The top row widens; nothing moves down.
    QCOMPARE(txtCari(w)->geometry(), search.adjusted(0, 0, extra.width(), 0));
    QCOMPARE(lblHint(w)->geometry(), hint.adjusted(0, 0, extra.width(), 0));
    // The list and the meaning take all the height and share the width, the
    // meaning the larger part; the margins and the gap between them stay.
    QCOMPARE(lstData(w)->geometry().top(), list.top());
    QCOMPARE(txtData(w)->geometry().top(), meaning.top());
    QCOMPARE(lstData(w)->height(), list.height() + extra.height());
    QCOMPARE(txtData(w)->height(), meaning.height() + extra.height());
    QCOMPARE(lstData(w)->x(), list.x());
    QCOMPARE(txtData(w)->x() - lstData(w)->geometry().right(), meaning.x() - list.right());
    QCOMPARE(txtData(w)->geometry().right(), meaning.right() + extra.width());
    if (extra.width() > 0) {
        QVERIFY(lstData(w)->width() > list.width());
        QVERIFY(txtData(w)->width() - meaning.width() > lstData(w)->width() - list.width());
    }
    // The picture covers the whole client area: no bare corner.
    QCOMPARE(background->geometry(), w.centralWidget()->rect());
    QVERIFY(background->pixmap().width() >= background->width());
    QVERIFY(background->pixmap().height() >= background->height());

    // Back at the designed size, everything is as designed, the picture too.
    w.resize(least);
    QTRY_COMPARE(w.centralWidget()->size(), QSize(334, 317));
    QCOMPARE(txtCari(w)->geometry(), search);
    QCOMPARE(lblHint(w)->geometry(), hint);
    QCOMPARE(lstData(w)->geometry(), list);
    QCOMPARE(txtData(w)->geometry(), meaning);
    QCOMPARE(background->pixmap().size(), QSize(334, 317));
}

void TestMainWindow::focusedBoxWearsARing_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("the word list") << "lstData";
    QTest::newRow("the meaning") << "txtData";
}

void TestMainWindow::focusedBoxWearsARing()
{
    QFETCH(QString, box);
    frmMain &w = open();
    QWidget *focused = w.findChild<QWidget *>(box);
    QVERIFY(focused);
    const QImage before = focused->grab().toImage();

    focused->setFocus();
    QTRY_VERIFY(focused->hasFocus());
    const QImage ringed = focused->grab().toImage();
    const QColor highlight = focused->palette().color(QPalette::Active, QPalette::Highlight);
    const int right = ringed.width() - 1;
    const int bottom = ringed.height() - 1;
    const QPoint middle = ringed.rect().center();
    // Two pixels thick all round, over the scroll bar too.
    for (const QPoint edge :
         {QPoint(0, middle.y()), QPoint(1, middle.y()), QPoint(right, middle.y()), QPoint(right - 1, middle.y()),
          QPoint(middle.x(), 0), QPoint(middle.x(), 1), QPoint(middle.x(), bottom), QPoint(middle.x(), bottom - 1)})
        QCOMPARE(ringed.pixelColor(edge), highlight);
    QVERIFY(ringed.pixelColor(2, middle.y()) != highlight);

    // Without the focus it looks exactly as it did.
    txtCari(w)->setFocus();
    QTRY_VERIFY(!focused->hasFocus());
    QCOMPARE(focused->grab().toImage(), before);
}

void TestMainWindow::menusAndShortcuts_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("inView");

    QTest::newRow("English to Indonesian on F1") << "mnuEnId"
                                                 << "Inggris - Indonesia"
                                                 << "F1" << true;
    QTest::newRow("Indonesian to English on F2") << "mnuIdEn"
                                                 << "Indonesia - Inggris"
                                                 << "F2" << true;
    QTest::newRow("find in meanings on Ctrl+F") << "mnuCariArti"
                                                << "Cari dalam Arti..."
                                                << "Ctrl+F" << true;
    QTest::newRow("import on Ctrl+I in the Dictionary menu") << "mnuImpor"
                                                             << "Impor Kamus..."
                                                             << "Ctrl+I" << true;
    QTest::newRow("export in the Dictionary menu, without a key") << "mnuEkspor"
                                                                  << "Ekspor Kamus..."
                                                                  << "" << true;
    QTest::newRow("quit on Ctrl+Q in the Dictionary menu") << "mnuKeluar"
                                                           << "Keluar"
                                                           << "Ctrl+Q" << true;
    QTest::newRow("add on Ctrl+T, hidden") << "mnuTambah"
                                           << "Tambah"
                                           << "Ctrl+T" << false;
    QTest::newRow("edit on Ctrl+P, hidden") << "mnuPerbaiki"
                                            << "Perbaiki"
                                            << "Ctrl+P" << false;
    QTest::newRow("delete on Ctrl+H, hidden") << "mnuHapus"
                                              << "Hapus"
                                              << "Ctrl+H" << false;
    QTest::newRow("undo on Ctrl+Z, hidden") << "mnuUrungkan"
                                            << "Urungkan"
                                            << "Ctrl+Z" << false;
    QTest::newRow("redo on Ctrl+Y, hidden") << "mnuUlangi"
                                            << "Ulangi"
                                            << "Ctrl+Y" << false;
    QTest::newRow("About on the bar itself") << "mnuTentang"
                                             << "About"
                                             << "" << true;
}

void TestMainWindow::menusAndShortcuts()
{
    QFETCH(QString, action);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(bool, inView);
    frmMain &w = open();
    const auto *item = w.findChild<QAction *>(action);
    QVERIFY(item);

    // The access letter's & aside.
    QCOMPARE(QString(item->text()).remove('&'), caption);
    QCOMPARE(item->shortcut().toString(), shortcut);
    const QAction *menu = item->menu() ? item->menu()->menuAction() : nullptr;
    for (QAction *bar : w.menuBar()->actions()) {
        if (bar->menu() && bar->menu()->actions().contains(item))
            menu = bar;
    }
    if (!menu)
        menu = item;
    QVERIFY(w.menuBar()->actions().contains(const_cast<QAction *>(menu)));
    QCOMPARE(menu->isVisible(), inView);
}

void TestMainWindow::editShortcutsReachTheirCommandsFromTheSearchBox_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("key");

    QTest::newRow("Ctrl+T adds") << "mnuTambah" << int(Qt::Key_T);
    QTest::newRow("Ctrl+P edits") << "mnuPerbaiki" << int(Qt::Key_P);
    QTest::newRow("Ctrl+H deletes, though line edits take it for backspace") << "mnuHapus" << int(Qt::Key_H);
    QTest::newRow("Ctrl+Z undoes a change, not the typing") << "mnuUrungkan" << int(Qt::Key_Z);
    QTest::newRow("Ctrl+Y redoes a change, not the typing") << "mnuUlangi" << int(Qt::Key_Y);
    QTest::newRow("Ctrl+I imports") << "mnuImpor" << int(Qt::Key_I);
}

void TestMainWindow::editShortcutsReachTheirCommandsFromTheSearchBox()
{
    QFETCH(QString, action);
    QFETCH(int, key);
    frmMain &w = open();
    auto *command = w.findChild<QAction *>(action);
    // Only whether the key arrives is tested here, not the command's dialogs.
    disconnect(command, &QAction::triggered, nullptr, nullptr);
    QSignalSpy triggered(command, &QAction::triggered);
    QTest::keyClicks(txtCari(w), "ca");

    QTest::keyClick(txtCari(w), Qt::Key(key), Qt::ControlModifier);

    QCOMPARE(triggered.count(), 1);
    QCOMPARE(txtCari(w)->text(), QString("ca"));
}

void TestMainWindow::directionKeysSwitchAndKeepTheSearchText()
{
    frmMain &w = open();
    QTest::keyClicks(txtCari(w), "ca");
    QCOMPARE(selected(), 2);

    QTest::keyClick(txtCari(w), Qt::Key_F2);

    QCOMPARE(w.windowTitle(), QString("Brenvik Dictionary V1.0: Indonesia-Inggris"));
    QVERIFY(!mnuEnId(w)->isChecked());
    QVERIFY(mnuIdEn(w)->isChecked());
    QCOMPARE(lstData(w)->count(), 2);
    QCOMPARE(selected(), 0);
    QCOMPARE(meaning(), QString("air =\nwater"));
    QCOMPARE(txtCari(w)->text(), QString("ca"));
    QCOMPARE(w.session().path(), dir->filePath("id-en.kvx"));
    QCOMPARE(QApplication::focusWidget(), txtCari(w));
    verifyIdle();

    QTest::keyClick(txtCari(w), Qt::Key_F1);

    QCOMPARE(w.windowTitle(), QString("Brenvik Dictionary V1.0: Inggris-Indonesia"));
    QVERIFY(mnuEnId(w)->isChecked());
    QVERIFY(!mnuIdEn(w)->isChecked());
    QCOMPARE(lstData(w)->count(), 8);
    QCOMPARE(selected(), 0);
    verifyIdle();
}

void TestMainWindow::sameDirectionAgainDoesNothing()
{
    frmMain &w = open();
    QTest::keyClicks(txtCari(w), "ban");
    writeBytes(enIdPath(), "changed\ton disk\r\n");

    QTest::keyClick(txtCari(w), Qt::Key_F1);
    mnuEnId(w)->trigger();

    QVERIFY(mnuEnId(w)->isChecked());
    QVERIFY(!mnuIdEn(w)->isChecked());
    QCOMPARE(lstData(w)->count(), 8);
    QCOMPARE(selected(), 1);
    QCOMPARE(meaning(), QString("banana =\npisang"));
}

void TestMainWindow::missingFileIsCreatedEmpty()
{
    QVERIFY(QFile::remove(enIdPath()));

    frmMain &w = open();

    QCOMPARE(w.windowTitle(), QString("Brenvik Dictionary V1.0: Inggris-Indonesia"));
    QCOMPARE(readBytes(enIdPath()), QByteArray());
    QCOMPARE(lstData(w)->count(), 0);
    QCOMPARE(selected(), -1);
    QCOMPARE(meaning(), QString());
    verifyIdle();
}

void TestMainWindow::missingFileKeepsTheMeaningShown()
{
    QVERIFY(QFile::remove(dir->filePath("id-en.kvx")));
    frmMain &w = open();

    QTest::keyClick(txtCari(w), Qt::Key_F2);

    QCOMPARE(w.windowTitle(), QString("Brenvik Dictionary V1.0: Indonesia-Inggris"));
    QCOMPARE(readBytes(dir->filePath("id-en.kvx")), QByteArray());
    QCOMPARE(lstData(w)->count(), 0);
    QCOMPARE(selected(), -1);
    QCOMPARE(meaning(), QString("apple =\napel"));
    verifyIdle();
}

void TestMainWindow::unreadableFileIsReportedAndNeverWritten()
{
    QVERIFY(QFile::remove(enIdPath()));
    QVERIFY(QDir(dir->path()).mkdir("en-id.kvx"));
    QList<Message> shown;
    setNextAnswer(QMessageBox::Ok, shown);

    frmMain &w = open();

    const QString message = shown.value(0).text;
    QVERIFY2(message.contains(enIdPath()), qPrintable(message));
    QCOMPARE(lstData(w)->count(), 0);
    QCOMPARE(w.windowTitle(), QString("Brenvik Dictionary V1.0: Inggris-Indonesia"));
    verifyIdle();
    QVERIFY(!w.session().add(w.session().target(), "word", "arti").has_value());
    QVERIFY(QFileInfo(enIdPath()).isDir());
}

void TestMainWindow::searching_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("shownLine");

    // "\b" stands for Backspace; each row starts on the first entry.
    QTest::newRow("a hit ignores case") << QStringList {"CA"} << 2 << "cat\tkucing";
    QTest::newRow("typing on moves to the longer match") << QStringList {"cata"} << 4 << "catalog\tkatalog";
    QTest::newRow("deleting back searches again") << QStringList {"cata", "\b", "\b"} << 2 << "cat\tkucing";
    QTest::newRow("a miss keeps the previous entry") << QStringList {"ban", "x"} << 1 << "banana\tpisang";
    QTest::newRow("the empty text keeps the entry") << QStringList {"b", "\b"} << 1 << "banana\tpisang";
    QTest::newRow("a trailing space takes part") << QStringList {"cat "} << 5 << "cat food\tmakanan kucing";
    QTest::newRow("a line without a tab shows whole") << QStringList {"pl"} << 6 << "plain line";
    QTest::newRow("a meaning with two tabs shows three lines") << QStringList {"z"} << 7 << "zebra\tzebra\tkuda belang";
}

void TestMainWindow::searching()
{
    QFETCH(QStringList, typed);
    QFETCH(int, position);
    QFETCH(QString, shownLine);
    frmMain &w = open();

    for (const QString &keys : typed) {
        if (keys == "\b")
            QTest::keyClick(txtCari(w), Qt::Key_Backspace);
        else
            QTest::keyClicks(txtCari(w), keys);
    }

    QCOMPARE(selected(), position);
    QCOMPARE(meaning(), shown(shownLine));
    QCOMPARE(QApplication::focusWidget(), txtCari(w));
}

void TestMainWindow::searchingAnEmptyListChangesNothing()
{
    writeBytes(enIdPath(), "");
    frmMain &w = open();

    QTest::keyClicks(txtCari(w), "a");

    QCOMPARE(selected(), -1);
    QCOMPARE(meaning(), QString());
    QCOMPARE(txtCari(w)->text(), QString("a"));
}

void TestMainWindow::arrowKeysMoveTheSelection_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("shownMeaning");

    const QByteArray three = "a\t1\r\nb\t2\r\nc\t3\r\n";
    const QByteArray one = "a\t1\r\n";
    const int up = Qt::Key_Up, down = Qt::Key_Down, none = Qt::NoModifier;
    QTest::newRow("Up from a middle entry") << three << 1 << up << none << 0 << "a =\n1";
    QTest::newRow("Down from a middle entry") << three << 1 << down << none << 2 << "c =\n3";
    QTest::newRow("Up from the first clears, meaning kept") << three << 0 << up << none << -1 << "a =\n1";
    QTest::newRow("Down from the first") << three << 0 << down << none << 1 << "b =\n2";
    QTest::newRow("Up from the last") << three << 2 << up << none << 1 << "b =\n2";
    QTest::newRow("Down from the last stays") << three << 2 << down << none << 2 << "c =\n3";
    QTest::newRow("Up on the only entry clears") << one << 0 << up << none << -1 << "a =\n1";
    QTest::newRow("Down on the only entry stays") << one << 0 << down << none << 0 << "a =\n1";
    QTest::newRow("Up with nothing selected stays") << three << -1 << up << none << -1 << "a =\n1";
    QTest::newRow("Down with nothing selected picks the first") << three << -1 << down << none << 0 << "a =\n1";
    QTest::newRow("Up on an empty list") << QByteArray() << -1 << up << none << -1 << "";
    QTest::newRow("Down on an empty list") << QByteArray() << -1 << down << none << -1 << "";
    QTest::newRow("Shift is ignored") << three << 0 << down << int(Qt::ShiftModifier) << 1 << "b =\n2";
    QTest::newRow("Ctrl is ignored") << three << 1 << up << int(Qt::ControlModifier) << 0 << "a =\n1";
}

void TestMainWindow::arrowKeysMoveTheSelection()
{
    QFETCH(QByteArray, file);
    QFETCH(int, before);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, after);
    QFETCH(QString, shownMeaning);
    writeBytes(enIdPath(), file);
    frmMain &w = open();
    QTest::keyClicks(txtCari(w), "ab");
    txtCari(w)->setCursorPosition(1);
    if (before == -1)
        QTest::keyClick(txtCari(w), Qt::Key_Up);
    else
        QVERIFY(lstData(w)->setSelectedPosition(before));

    QTest::keyClick(txtCari(w), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(selected(), after);
    QCOMPARE(meaning(), shownMeaning);
    QCOMPARE(txtCari(w)->text(), QString("ab"));
    QCOMPARE(txtCari(w)->cursorPosition(), 1);
    QCOMPARE(QApplication::focusWidget(), txtCari(w));
}

void TestMainWindow::otherKeysLeaveTheSelection_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Left") << int(Qt::Key_Left);
    QTest::newRow("Right") << int(Qt::Key_Right);
    QTest::newRow("Home") << int(Qt::Key_Home);
    QTest::newRow("End") << int(Qt::Key_End);
    QTest::newRow("Page Up") << int(Qt::Key_PageUp);
    QTest::newRow("Page Down") << int(Qt::Key_PageDown);
}

void TestMainWindow::otherKeysLeaveTheSelection()
{
    QFETCH(int, key);
    frmMain &w = open();
    QTest::keyClicks(txtCari(w), "ban");

    QTest::keyClick(txtCari(w), Qt::Key(key));

    QCOMPARE(selected(), 1);
    QCOMPARE(txtCari(w)->text(), QString("ban"));
}

void TestMainWindow::clickingAnEntryShowsItsMeaning()
{
    frmMain &w = open();
    const QRect item = lstData(w)->rowRect(3);

    QTest::mouseClick(lstData(w)->viewport(), Qt::LeftButton, {}, item.center());

    QCOMPARE(selected(), 3);
    QCOMPARE(meaning(), QString("Car =\nmobil"));
}

void TestMainWindow::anotherWindowsLoadLeavesThisOneItsMeanings()
{
    frmMain &w = open();
    QTemporaryDir otherFolder;
    writeBytes(otherFolder.filePath("en-id.kvx"), "other\tlain\r\nwords\tkata\r\n");
    frmMain other(otherFolder.path());

    QTest::keyClick(txtCari(w), Qt::Key_Down);

    QCOMPARE(selected(), 1);
    QCOMPARE(meaning(), QString("banana =\npisang"));
}

void TestMainWindow::largeDictionaryLoadsAndSearches()
{
    QByteArray bytes;
    const int count = 100000;
    for (int i = 0; i < count; ++i)
        bytes += "w" + QByteArray::number(i).rightJustified(6, '0') + "\tarti " + QByteArray::number(i) + "\r\n";
    writeBytes(enIdPath(), bytes);
    frmMain &w = open();
    QCOMPARE(lstData(w)->count(), count);

    QTest::keyClicks(txtCari(w), "W09876");

    QCOMPARE(selected(), 98760);
    QCOMPARE(meaning(), QString("w098760 =\narti 98760"));
    // A jump shows the found word at the top, the words after it below.
    const auto rowRect = [&w](int row) { return lstData(w)->rowRect(row); };
    QCOMPARE(rowRect(98760).top(), 0);
    QTest::keyClick(txtCari(w), Qt::Key_Up);
    QCOMPARE(lstData(w)->selectedText(), QString("w098759"));
    QVERIFY(lstData(w)->viewport()->rect().contains(rowRect(98759)));
    QCOMPARE(rowRect(98760).top(), rowRect(98759).bottom() + 1);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

#include "ui/frmcariarti.h"
#include "window.h"

#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

// The keyboard in and out of the menu bar, as a user without a mouse meets
// it: one Esc gives it back, and a command chosen there leaves it with the
// control that had it, once its dialog is closed. Keys go to the window as
// the desktop sends them, so that the bar and the shortcuts see them too.
class TestKeyboard : public CommandFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void oneEscapeGivesTheKeyboardBack_data();
    void oneEscapeGivesTheKeyboardBack();
    void commandsFromTheBarGiveTheKeyboardBack_data();
    void commandsFromTheBarGiveTheKeyboardBack();

private:
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QByteArray &text);
    QWidget *control(const QString &name) const;
    // Rejects, and names in unexpected, any modal window that comes up.
    void refuseDialogs();

    QStringList unexpected;
};

void TestKeyboard::init()
{
    begin();
    unexpected.clear();
    writeBytes(path(), "apple\tapel\r\ncat\tkucing\r\n");
    writeBytes(QDir(folder->path()).filePath("id-en.kvx"), "desa\tvillage\r\nrumah\thouse\r\n");
    window = openWindow(folder->path());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TestKeyboard::cleanup()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    for (frmEdit *dialog : entryDialogs())
        dialog->close();
    end();
}

// What a popup opening asks of the window system is done before the next
// key, as on a desktop.
void TestKeyboard::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window->windowHandle(), key, modifiers);
    QCoreApplication::processEvents();
}

void TestKeyboard::type(const QByteArray &text)
{
    for (const char letter : text) {
        QTest::keyClick(window->windowHandle(), letter);
        QCoreApplication::processEvents();
    }
}

QWidget *TestKeyboard::control(const QString &name) const
{
    return window->findChild<QWidget *>(name);
}

void TestKeyboard::refuseDialogs()
{
    auto *watch = new QTimer(scope.get());
    connect(watch, &QTimer::timeout, watch, [this] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            unexpected.append(dialog->windowTitle());
            dialog->reject();
        }
    });
    watch->start(20);
}

void TestKeyboard::oneEscapeGivesTheKeyboardBack_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<int>("moves");

    for (const char *from : {"txtCari", "lstData"}) {
        QTest::addRow("Alt+R, Esc, from %s", from) << QString(from) << (Qt::ALT | Qt::Key_R) << 0;
        QTest::addRow("Alt+D, Esc, from %s", from) << QString(from) << (Qt::ALT | Qt::Key_D) << 0;
        QTest::addRow("F10, Esc, from %s", from) << QString(from) << QKeyCombination(Qt::Key_F10) << 0;
    }
    // Right from the last menu highlights About, on the bar itself.
    QTest::newRow("Alt+R, Right to About, Esc") << "txtCari" << (Qt::ALT | Qt::Key_R) << 1;
    QTest::newRow("F10, Right twice to About, Esc") << "txtCari" << QKeyCombination(Qt::Key_F10) << 2;
}

// The letters of "desa" and "dirumahkan" are the access letters of the
// Dictionary menu, its export and its directions: typed into a bar that kept
// the keyboard they opened the export and turned the direction round.
void TestKeyboard::oneEscapeGivesTheKeyboardBack()
{
    QFETCH(QString, from);
    QFETCH(QKeyCombination, key);
    QFETCH(int, moves);
    press(Qt::Key_F2);
    control(from)->setFocus();
    refuseDialogs();

    press(key.key(), key.keyboardModifiers());
    QVERIFY(window->menuBar()->activeAction());
    for (int move = 0; move < moves; ++move)
        press(Qt::Key_Right);
    QVERIFY(window->menuBar()->activeAction());
    press(Qt::Key_Escape);

    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(!window->menuBar()->activeAction());
    QCOMPARE(QApplication::focusWidget(), control(from));
    type("desa");
    type("dirumahkan");
    QTest::qWait(50);
    QCOMPARE(unexpected, QStringList());
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(mnuIdEn(*window)->isChecked());
    QCOMPARE(QApplication::focusWidget(), control(from));
    if (from == "txtCari")
        QCOMPARE(txtCari(*window)->text(), "desadirumahkan");
}

void TestKeyboard::commandsFromTheBarGiveTheKeyboardBack_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<QString>("dialog");

    const QKeyCombination altA = Qt::ALT | Qt::Key_A;
    const QKeyCombination altD = Qt::ALT | Qt::Key_D;
    const QKeyCombination altR = Qt::ALT | Qt::Key_R;
    const QKeyCombination right(Qt::Key_Right);
    const QKeyCombination enter(Qt::Key_Return);
    QTest::newRow("About by its access letter") << "txtCari" << QList {altA} << "About";
    QTest::newRow("About by F10, Right twice, Enter")
        << "txtCari" << QList {QKeyCombination(Qt::Key_F10), right, right, enter} << "About";
    QTest::newRow("About from the history menu by Right, Enter") << "txtCari" << QList {altR, right, enter} << "About";
    QTest::newRow("About from the word list") << "lstData" << QList {altR, right, enter} << "About";
    QTest::newRow("Cari dalam Arti") << "txtCari" << QList {altD, QKeyCombination(Qt::Key_C)} << "Cari dalam Arti";
    QTest::newRow("Cari dalam Arti from the meaning")
        << "txtData" << QList {altD, QKeyCombination(Qt::Key_C)} << "Cari dalam Arti";
    QTest::newRow("Kata Disimpan") << "txtCari" << QList {altR, QKeyCombination(Qt::Key_D)} << "Kata Disimpan";
    // The file dialogs are answered ahead with a cancel.
    QTest::newRow("Impor Kamus, cancelled") << "txtCari" << QList {altD, QKeyCombination(Qt::Key_M)} << "";
    QTest::newRow("Ekspor Kamus, cancelled") << "txtCari" << QList {altD, QKeyCombination(Qt::Key_E)} << "";
    QTest::newRow("Ekspor Kata Disimpan, cancelled") << "txtCari" << QList {altR, QKeyCombination(Qt::Key_E)} << "";
    QTest::newRow("Hapus Riwayat") << "txtCari" << QList {altR, QKeyCombination(Qt::Key_H)} << "";
    QTest::newRow("Indonesia - Inggris") << "txtCari" << QList {altD, QKeyCombination(Qt::Key_D)} << "";
}

void TestKeyboard::commandsFromTheBarGiveTheKeyboardBack()
{
    QFETCH(QString, from);
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(QString, dialog);
    control(from)->setFocus();
    QStringList offered;
    setNextFileName(QString(), offered);
    QString shown;
    if (!dialog.isEmpty() && dialog != "About")
        whenModal<QDialog>(scope.get(), [&](QDialog *modal) { shown = modal->windowTitle(); });

    for (const QKeyCombination key : keys)
        press(key.key(), key.keyboardModifiers());

    if (dialog == "About") {
        QCOMPARE(entryDialogs().size(), 1);
        shown = entryDialogs().first()->windowTitle();
        QTest::keyClick(entryDialogs().first(), Qt::Key_Escape);
    }
    QCOMPARE(shown, dialog);
    // The desktop gives the window the keyboard again, once a dialog closed.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QVERIFY(!QApplication::activePopupWidget());
    // A command on the bar itself stays highlighted a moment, as a button
    // stays down.
    QTRY_VERIFY(!window->menuBar()->activeAction());
    QCOMPARE(QApplication::focusWidget(), control(from));
    if (from == "txtCari") {
        type("ca");
        QCOMPARE(txtCari(*window)->text(), "ca");
    }
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"

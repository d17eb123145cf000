#include "modal.h"
#include "ui/twips.h"
#include "window.h"

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

// The one entry dialog: its About view, its editing face and its lifecycle.
class TestAbout : public CommandFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aboutViewShowsOnlyItsContents();
    void aboutViewLeavesTheMainWindowUsable();
    void aboutTwiceShowsTheSameWindow();
    void aboutViewOutlivesTheMainWindow();
    void aboutViewIsDiscardedWhenClosed_data();
    void aboutViewIsDiscardedWhenClosed();
    void editingFaceShowsTheFieldsBesideTheirLabels_data();
    void editingFaceShowsTheFieldsBesideTheirLabels();
    void largerEditorGivesTheRoomToTheMeaning();
    void escapeClosesTheEditorWithoutAChange();
    void closedEditorStartsAfreshWithEmptyFields();
    void aboutAfterAnAddShowsTheAboutViewAgain();
    void addWhileAboutIsOpenTurnsItIntoTheModalEditor();

private:
    frmEdit *openAbout();

    const QByteArray fixture = "apple\tapel\r\ncherry\tceri\r\n";
};

void TestAbout::init()
{
    begin();
    window = openWindow(folder->path(), fixture);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestAbout::cleanup()
{
    scope.reset();
    // The About view outlives its main window, so close what a test left open.
    for (frmEdit *dialog : entryDialogs())
        dialog->close();
    end();
}

frmEdit *TestAbout::openAbout()
{
    mnuTentang(*window)->trigger();
    const QList<frmEdit *> dialogs = entryDialogs();
    return dialogs.size() == 1 ? dialogs.first() : nullptr;
}

static QList<QWidget *> visibleControls(const frmEdit &dialog)
{
    QList<QWidget *> visible;
    for (QWidget *child : dialog.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            visible.append(child);
    }
    return visible;
}

// Odd sizes round the centre half a pixel either way.
static bool centredOnScreen(const QWidget &window)
{
    const QPoint offset = window.geometry().center() - window.screen()->availableGeometry().center();
    return qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1;
}

void TestAbout::aboutViewShowsOnlyItsContents()
{
    QVERIFY(entryDialogs().isEmpty());
    frmEdit *about = openAbout();
    QVERIFY(about);

    QVERIFY(about->isVisible());
    QCOMPARE(about->windowTitle(), "About");
    QVERIFY(!about->parentWidget());
    QCOMPARE(about->size(), QSize(pixels(4230), pixels(3345)));
    QCOMPARE(about->minimumSize(), about->maximumSize());
    QCOMPARE(about->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(centredOnScreen(*about));

    const QList<QWidget *> expected {about->Command1, about->Label3, about->Label4, about->Label5, about->Label6};
    const QList<QWidget *> visible = visibleControls(*about);
    QCOMPARE(QSet(visible.begin(), visible.end()), QSet(expected.begin(), expected.end()));
    for (QWidget *control : expected)
        QVERIFY2(about->rect().contains(control->geometry()), qPrintable(control->objectName()));

    QCOMPARE(about->Command1->text(), "Close");
    QCOMPARE(about->Label3->text(), "About");
    QCOMPARE(about->Label4->text(), "Brenvik Dictionary V1.0 ");
    const QFontInfo serif(about->Label4->font());
    QCOMPARE(serif.pointSize(), 12);
    QCOMPARE(serif.weight(), int(QFont::Normal));
    QVERIFY2(serif.family().contains("Serif") || serif.family().contains("Times"), qPrintable(serif.family()));
    QVERIFY(!about->Label5->text().isEmpty());
    QVERIFY(!about->Label6->text().isEmpty());
}

void TestAbout::aboutViewLeavesTheMainWindowUsable()
{
    QVERIFY(openAbout());

    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(window->isEnabled());
    QTest::keyClicks(txtCari(*window), "ch");
    QCOMPARE(lstData(*window)->selectedText(), "cherry");
    QCOMPARE(meaningShown(*window), "cherry =\nceri");
}

void TestAbout::aboutTwiceShowsTheSameWindow()
{
    QPointer<frmEdit> first = openAbout();
    QVERIFY(first);
    const QRect placed = first->geometry();

    QCOMPARE(openAbout(), first.get());
    QVERIFY(first->isVisible());
    QCOMPARE(first->windowTitle(), "About");
    QCOMPARE(first->geometry(), placed);
}

void TestAbout::aboutViewOutlivesTheMainWindow()
{
    QPointer<frmEdit> about = openAbout();
    QVERIFY(about);

    QVERIFY(window->close());

    QVERIFY(about->isVisible());
    // A window of its own, so the program runs on until it is closed too.
    QVERIFY(about->isWindow());
    QVERIFY(about->testAttribute(Qt::WA_QuitOnClose));
}

void TestAbout::aboutViewIsDiscardedWhenClosed_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("the Close button closes it") << "Close";
    QTest::newRow("Esc closes it") << "Esc";
    QTest::newRow("the title bar closes it") << "title bar";
}

void TestAbout::aboutViewIsDiscardedWhenClosed()
{
    QFETCH(QString, how);
    QPointer<frmEdit> about = openAbout();
    QVERIFY(about);

    if (how == "Close")
        QTest::mouseClick(about->Command1, Qt::LeftButton);
    else if (how == "Esc")
        QTest::keyClick(about, Qt::Key_Escape);
    else
        about->close();

    QVERIFY(!about || !about->isVisible());
    QTRY_VERIFY(!about);
    QVERIFY(openAbout());
}

void TestAbout::editingFaceShowsTheFieldsBesideTheirLabels_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("adding shows the editing face") << "Tambah Kata";
    QTest::newRow("editing shows the editing face") << "Perbaiki Kata";
}

void TestAbout::editingFaceShowsTheFieldsBesideTheirLabels()
{
    QFETCH(QString, command);
    whenModal<frmEdit>(scope.get(), [&](frmEdit *dialog) {
        QCOMPARE(dialog->windowTitle(), command);
        QCOMPARE(dialog->btnOK->text(), "OK");
        QCOMPARE(dialog->Label1->text(), "Kata");
        QCOMPARE(dialog->Label2->text(), "Arti");
        const QList<QWidget *> expected {dialog->txtKata, dialog->txtArti, dialog->btnOK, dialog->Label1,
                                         dialog->Label2};
        const QList<QWidget *> visible = visibleControls(*dialog);
        QCOMPARE(QSet(visible.begin(), visible.end()), QSet(expected.begin(), expected.end()));

        // Everything in view, and the dialog no larger than its contents and a margin.
        QRect contents;
        for (QWidget *control : expected) {
            QVERIFY2(dialog->rect().contains(control->geometry()), qPrintable(control->objectName()));
            contents |= control->geometry();
        }
        QVERIFY(contents.left() <= pixels(240) && contents.top() <= pixels(240));
        QVERIFY(dialog->width() - contents.right() <= pixels(240) + 1);
        QVERIFY(dialog->height() - contents.bottom() <= pixels(240) + 1);

        // Each label stands left of its field, level with it.
        for (auto [label, field] : {std::pair<QWidget *, QWidget *> {dialog->Label1, dialog->txtKata},
                                    std::pair<QWidget *, QWidget *> {dialog->Label2, dialog->txtArti}}) {
            QVERIFY(label->geometry().right() < field->geometry().left());
            QVERIFY(label->geometry().center().y() >= field->geometry().top());
            QVERIFY(label->geometry().center().y() <= field->geometry().bottom());
        }
        QCOMPARE(dialog->txtArti->height(), pixels(675));
        QVERIFY(dialog->btnOK->isDefault());
        QCOMPARE(dialog->minimumSize(), dialog->size());
        QCOMPARE(dialog->txtKata->nextInFocusChain(), dialog->txtArti);
        // The meaning field's own viewport and scroll bars take no focus.
        QWidget *afterMeaning = dialog->txtArti->nextInFocusChain();
        while (dialog->txtArti->isAncestorOf(afterMeaning))
            afterMeaning = afterMeaning->nextInFocusChain();
        QCOMPARE(afterMeaning, dialog->btnOK);
        QVERIFY(centredOnScreen(*dialog));
    });
    if (command == "Tambah Kata")
        mnuTambah(*window)->trigger();
    else
        mnuPerbaiki(*window)->trigger();
    QVERIFY(entryDialogs().isEmpty());
}

void TestAbout::largerEditorGivesTheRoomToTheMeaning()
{
    whenModal<frmEdit>(scope.get(), [&](frmEdit *dialog) {
        const QSize least = dialog->size();
        const QRect word = dialog->txtKata->geometry();
        const QRect meaning = dialog->txtArti->geometry();
        const QRect ok = dialog->btnOK->geometry();
        const QPoint label = dialog->Label2->pos();

        dialog->resize(least + QSize(120, 90));
        QCOMPARE(dialog->txtKata->geometry(), word.adjusted(0, 0, 120, 0));
        QCOMPARE(dialog->txtArti->geometry(), meaning.adjusted(0, 0, 120, 90));
        // OK stays below the meaning, by the same gap.
        QCOMPARE(dialog->btnOK->size(), ok.size());
        QCOMPARE(dialog->btnOK->y() - dialog->txtArti->geometry().bottom(), ok.y() - meaning.bottom());
        QVERIFY(dialog->rect().contains(dialog->btnOK->geometry()));
        // The label stays level with the meaning's first line.
        QCOMPARE(dialog->Label2->pos(), label);

        dialog->resize(100, 60);
        QCOMPARE(dialog->size(), least);
        QCOMPARE(dialog->txtArti->geometry(), meaning);
        QCOMPARE(dialog->btnOK->geometry(), ok);
    });
    mnuTambah(*window)->trigger();
}

void TestAbout::escapeClosesTheEditorWithoutAChange()
{
    (void)lstData(*window)->setSelectedPosition(1);
    whenModal<frmEdit>(scope.get(), [](frmEdit *dialog) {
        dialog->txtKata->setText("changed");
        dialog->txtArti->setText("berubah");
        QTest::keyClick(dialog->txtArti, Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
    });
    mnuPerbaiki(*window)->trigger();

    QVERIFY(entryDialogs().isEmpty());
    QCOMPARE(readBytes(path()), fixture);
    QCOMPARE(lstData(*window)->selectedPosition(), 1);
}

void TestAbout::closedEditorStartsAfreshWithEmptyFields()
{
    whenModal<frmEdit>(scope.get(), [](frmEdit *dialog) {
        QTest::keyClicks(dialog->txtKata, "typed");
        QTest::keyClicks(dialog->txtArti, "diketik");
        dialog->close();
    });
    mnuTambah(*window)->trigger();
    QVERIFY(entryDialogs().isEmpty());

    QString word = "<not shown>";
    QString meaning = "<not shown>";
    whenModal<frmEdit>(scope.get(), [&](frmEdit *dialog) {
        word = dialog->txtKata->text();
        meaning = dialog->txtArti->text();
    });
    mnuTambah(*window)->trigger();

    QCOMPARE(word, "");
    QCOMPARE(meaning, "");
    QCOMPARE(readBytes(path()), fixture);
}

void TestAbout::aboutAfterAnAddShowsTheAboutViewAgain()
{
    whenModal<frmEdit>(scope.get(), [](frmEdit *dialog) {
        QTest::keyClicks(dialog->txtKata, "banana");
        QTest::keyClicks(dialog->txtArti, "pisang");
        QTest::keyClick(dialog->txtArti, Qt::Key_Return);
    });
    mnuTambah(*window)->trigger();
    QCOMPARE(readBytes(path()), "apple\tapel\r\nbanana\tpisang\r\ncherry\tceri\r\n");

    frmEdit *about = openAbout();
    QVERIFY(about);
    QCOMPARE(about->windowTitle(), "About");
    QVERIFY(about->Label4->isVisible());
    QVERIFY(!about->txtKata->isVisible());
    QCOMPARE(about->txtKata->text(), "");
    QCOMPARE(about->size(), QSize(pixels(4230), pixels(3345)));
}

void TestAbout::addWhileAboutIsOpenTurnsItIntoTheModalEditor()
{
    QPointer<frmEdit> about = openAbout();
    QVERIFY(about);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    bool shown = false;
    whenModal<frmEdit>(scope.get(), [&](frmEdit *dialog) {
        shown = true;
        QCOMPARE(dialog, about.get());
        QCOMPARE(dialog->windowTitle(), "Tambah Kata");
        QVERIFY(dialog->txtKata->isVisible());
        QVERIFY(!dialog->Label4->isVisible());
        QVERIFY(dialog->isModal());
        QTest::keyClicks(dialog->txtKata, "banana");
        QTest::keyClicks(dialog->txtArti, "pisang");
        QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
    });
    QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);

    QVERIFY(shown);
    discardClosed();
    QVERIFY(!about);
    QVERIFY(entryDialogs().isEmpty());
    QCOMPARE(readBytes(path()), "apple\tapel\r\nbanana\tpisang\r\ncherry\tceri\r\n");
    QCOMPARE(lstData(*window)->selectedText(), "banana");
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"

#include "ui/meaningview.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QTextCursor>

class TestMeaningView : public QObject
{
    Q_OBJECT

private slots:
    void sensesStandOnLinesOfTheirOwn_data();
    void sensesStandOnLinesOfTheirOwn();
    void aPartCopiedIsTheFilesText_data();
    void aPartCopiedIsTheFilesText();
};

void TestMeaningView::sensesStandOnLinesOfTheirOwn_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");

    QTest::newRow("one sense") << "cat\tkucing"
                               << "cat =\nkucing";
    QTest::newRow("senses") << "house\trumah; wisma; gedung"
                            << "house =\nrumah\nwisma\ngedung";
    QTest::newRow("a semicolon in brackets is one sense") << "run\tlari (cepat; jauh); berlari"
                                                          << "run =\nlari (cepat; jauh)\nberlari";
    QTest::newRow("square brackets too") << "a\tb [c; d]; e"
                                         << "a =\nb [c; d]\ne";
    QTest::newRow("a semicolon without a blank parts nothing") << "x\tsatu;dua"
                                                               << "x =\nsatu;dua";
    QTest::newRow("a closing bracket alone") << "x\tsatu); dua"
                                             << "x =\nsatu)\ndua";
    QTest::newRow("the head word's semicolon is its own") << "a; b\tc; d"
                                                          << "a; b =\nc\nd";
    QTest::newRow("a second TAB reads as the first") << "a\tb\tc; d"
                                                     << "a =\nb =\nc\nd";
    QTest::newRow("no meaning") << "word"
                                << "word";
    QTest::newRow("a semicolon at the end") << "x\tsatu;"
                                            << "x =\nsatu;";
}

void TestMeaningView::sensesStandOnLinesOfTheirOwn()
{
    QFETCH(QString, line);
    QFETCH(QString, shown);
    MeaningView view;
    view.showEntry(line);
    QCOMPARE(view.toPlainText(), shown);

    // All of it copied is the file's line, but for the head word's TAB.
    view.selectAll();
    view.copy();
    QCOMPARE(QApplication::clipboard()->text(), QString(line).replace(u'\t', QStringLiteral(" =\n")));
}

void TestMeaningView::aPartCopiedIsTheFilesText_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("copied");

    // "house =\nrumah\nwisma\ngedung": the meaning starts at 8.
    QTest::newRow("one sense") << 8 << 13 << "rumah";
    QTest::newRow("across a break") << 10 << 16 << "mah; wi";
    QTest::newRow("from a break") << 13 << 19 << "; wisma";
    QTest::newRow("up to a break") << 14 << 19 << "wisma";
    QTest::newRow("the meaning") << 8 << 26 << "rumah; wisma; gedung";
    QTest::newRow("nothing") << 9 << 9 << "";
}

void TestMeaningView::aPartCopiedIsTheFilesText()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, copied);
    MeaningView view;
    view.showEntry(u"house\trumah; wisma; gedung");
    QTextCursor cursor(view.document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    view.setTextCursor(cursor);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    view.copy();
    QCOMPARE(QApplication::clipboard()->text(), start == end ? QStringLiteral("before") : copied);
}

QTEST_MAIN(TestMeaningView)
#include "tst_meaningview.moc"

#include "ui/frmmain.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

// The pictures are built into the program: every program linking the window
// finds them, with no file beside it.
class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void backgroundIsTheWholePicture();
    void windowHasTheProgramIcon();
};

void TestPictures::backgroundIsTheWholePicture()
{
    QTemporaryDir folder;
    frmMain window(folder.path());

    const auto *background = window.findChild<QLabel *>(QStringLiteral("background"));
    QVERIFY(background);
    // The corner of the drawn picture that the window shows.
    QCOMPARE(background->pixmap().size(), QSize(334, 317));
}

void TestPictures::windowHasTheProgramIcon()
{
    QTemporaryDir folder;
    frmMain window(folder.path());

    QVERIFY(!window.windowIcon().isNull());
    QCOMPARE(window.windowIcon().availableSizes(), QList<QSize>({QSize(32, 32)}));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"

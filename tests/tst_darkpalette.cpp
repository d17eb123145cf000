#include "fixture.h"
#include "ui/frmedit.h"
#include "ui/frmmain.h"
#include "ui/searchhint.h"
#include "ui/windowparts.h"
#include "ui/wordlist.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A dark desktop theme: light text on dark backgrounds everywhere.
QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x20, 0x23, 0x26));
    dark.setColor(QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::Base, QColor(0x14, 0x16, 0x18));
    dark.setColor(QPalette::AlternateBase, QColor(0x1d, 0x1f, 0x22));
    dark.setColor(QPalette::Text, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::PlaceholderText, QColor(0xa1, 0xa9, 0xb1));
    dark.setColor(QPalette::Button, QColor(0x29, 0x2c, 0x30));
    dark.setColor(QPalette::ButtonText, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    dark.setColor(QPalette::HighlightedText, QColor(0xfc, 0xfc, 0xfc));
    return dark;
}

double luminance(QColor color)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

// The WCAG contrast ratio, 1 to 21; 4.5 is the least readable for body text.
double contrast(QColor a, QColor b)
{
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

constexpr double Readable = 4.5;

// A label paints no background: it shows the nearest widget behind it that fills its own.
QColor backgroundBehind(const QWidget *widget, QPalette::ColorGroup group)
{
    const QWidget *filler = widget->parentWidget();
    while (filler->parentWidget() && !filler->autoFillBackground())
        filler = filler->parentWidget();
    return filler->palette().color(group, QPalette::Window);
}

struct Painted
{
    QString what;
    QColor text;
    QColor background;
};

// The text and background colours each shown text-bearing control paints
// with, in both the focused and the unfocused window's colours.
QList<Painted> paintedText(const QWidget *window)
{
    QList<Painted> painted;
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isVisible())
            continue;
        const QPalette palette = control->palette();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            const QString name = control->objectName() + (group == QPalette::Active ? " (focused)" : " (unfocused)");
            if (auto *label = qobject_cast<const QLabel *>(control); label && !label->text().isEmpty()) {
                painted.append({name, palette.color(group, QPalette::WindowText), backgroundBehind(label, group)});
            } else if (qobject_cast<const QLineEdit *>(control) || qobject_cast<const QPlainTextEdit *>(control)
                       || qobject_cast<const QListView *>(control) || qobject_cast<const WordList *>(control)) {
                painted.append({name, palette.color(group, QPalette::Text), palette.color(group, QPalette::Base)});
                painted.append({name + " selection", palette.color(group, QPalette::HighlightedText),
                                palette.color(group, QPalette::Highlight)});
            } else if (qobject_cast<const QAbstractButton *>(control)) {
                painted.append(
                    {name, palette.color(group, QPalette::ButtonText), palette.color(group, QPalette::Button)});
            }
        }
    }
    return painted;
}

} // namespace

// Under a dark desktop theme the windows keep their white backgrounds, and
// the text on them must stay dark enough to read.
class TestDarkPalette : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyTextStaysReadable_data();
    void everyTextStaysReadable();
    void searchLabelStaysReadableOverThePicture();
    void hintStaysReadableOverThePicture_data();
    void hintStaysReadableOverThePicture();

private:
    QPalette desktopPalette;
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<frmMain> window;
    std::unique_ptr<frmEdit> dialog;
};

void TestDarkPalette::init()
{
    desktopPalette = QApplication::palette();
    folder = std::make_unique<QTemporaryDir>();
}

void TestDarkPalette::cleanup()
{
    dialog.reset();
    window.reset();
    folder.reset();
    QApplication::setPalette(desktopPalette);
}

void TestDarkPalette::everyTextStaysReadable_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("darkAfterOpening");
    QTest::addColumn<QStringList>("controls");

    const QStringList main = {"Label1", "txtCari", "lstData", "txtData"};
    const QStringList editing = {"Label1", "Label2", "txtKata", "txtArti", "btnOK"};
    const QStringList about = {"Label3", "Label4", "Label5", "Label6", "Command1"};
    QTest::newRow("the main window opened under a dark theme") << QString() << false << main;
    QTest::newRow("the main window when the theme turns dark while it is open") << QString() << true << main;
    QTest::newRow("the entry dialog adding a word") << AddCaption << false << editing;
    QTest::newRow("the entry dialog editing an entry, the theme turning dark while it is open")
        << EditCaption << true << editing;
    QTest::newRow("the About view") << QStringLiteral("About") << false << about;
    QTest::newRow("the About view when the theme turns dark while it is open")
        << QStringLiteral("About") << true << about;
}

void TestDarkPalette::everyTextStaysReadable()
{
    QFETCH(QString, caption);
    QFETCH(bool, darkAfterOpening);
    QFETCH(QStringList, controls);
    writeBytes(folder->filePath("en-id.kvx"), "apple\tapel\r\nbanana\tpisang\r\n");
    if (!darkAfterOpening)
        QApplication::setPalette(darkPalette());

    window = std::make_unique<frmMain>(folder->path());
    QWidget *shown = window.get();
    if (!caption.isNull()) {
        dialog = std::make_unique<frmEdit>(window->session());
        dialog->setWindowTitle(caption);
        shown = dialog.get();
    }
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    if (darkAfterOpening)
        QApplication::setPalette(darkPalette());

    const QList<Painted> painted = paintedText(shown);
    for (const QString &control : controls) {
        const auto checked = [&](const Painted &p) { return p.what.startsWith(control + ' '); };
        QVERIFY2(std::any_of(painted.begin(), painted.end(), checked), qPrintable(control + " was not checked"));
    }
    for (const Painted &p : painted) {
        QVERIFY2(contrast(p.text, p.background) >= Readable,
                 qPrintable(QStringLiteral("%1: text %2 on %3, contrast %4")
                                .arg(p.what, p.text.name(), p.background.name())
                                .arg(contrast(p.text, p.background), 0, 'f', 2)));
    }
}

// "Search" stands on the picture itself: every pixel under it is its background.
void TestDarkPalette::searchLabelStaysReadableOverThePicture()
{
    QApplication::setPalette(darkPalette());
    window = std::make_unique<frmMain>(folder->path());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    const auto *background = window->findChild<QLabel *>(QStringLiteral("background"));
    QVERIFY(background && !background->pixmap().isNull());
    const QImage picture = background->pixmap().toImage();
    const QRect under = Label1(*window)->geometry().translated(-background->pos());
    const QColor text = Label1(*window)->palette().color(QPalette::WindowText);
    double least = 21;
    for (int y = under.top(); y <= under.bottom(); ++y) {
        for (int x = under.left(); x <= under.right(); ++x)
            least = std::min(least, contrast(text, picture.pixelColor(x, y)));
    }
    QVERIFY2(least >= Readable, qPrintable(QStringLiteral("text %1, least contrast %2").arg(text.name()).arg(least)));
}

void TestDarkPalette::hintStaysReadableOverThePicture_data()
{
    QTest::addColumn<bool>("darkAfterOpening");
    QTest::newRow("opened under a dark theme") << false;
    QTest::newRow("the theme turning dark while it is open") << true;
}

// The hint beside "Search" stands on the picture too, its offers as links.
void TestDarkPalette::hintStaysReadableOverThePicture()
{
    QFETCH(bool, darkAfterOpening);
    writeBytes(folder->filePath("en-id.kvx"), "apple\tapel\r\nbanana\tpisang\r\n");
    if (!darkAfterOpening)
        QApplication::setPalette(darkPalette());
    window = std::make_unique<frmMain>(folder->path());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTest::keyClicks(txtCari(*window), "apples");
    QVERIFY(lblHint(*window)->text().contains("apple</a>"));
    if (darkAfterOpening)
        QApplication::setPalette(darkPalette());

    const auto *background = window->findChild<QLabel *>(QStringLiteral("background"));
    const QImage picture = background->pixmap().toImage();
    const QRect under = lblHint(*window)->geometry().translated(-background->pos()).intersected(picture.rect());
    QVERIFY(!under.isEmpty());
    const QPalette colours = lblHint(*window)->palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Link}) {
        const QColor text = colours.color(QPalette::Active, role);
        double least = 21;
        for (int y = under.top(); y <= under.bottom(); ++y) {
            for (int x = under.left(); x <= under.right(); ++x)
                least = std::min(least, contrast(text, picture.pixelColor(x, y)));
        }
        QVERIFY2(
            least >= Readable,
            qPrintable(QStringLiteral("role %1: text %2, least contrast %3").arg(role).arg(text.name()).arg(least)));
    }
}

QTEST_MAIN(TestDarkPalette)
#include "tst_darkpalette.moc"

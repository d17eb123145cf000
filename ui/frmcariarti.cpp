#include "ui/frmcariarti.h"

#include "ui/hitlist.h"
#include "ui/lineeditaccessible.h"
#include "ui/meaninghits.h"
#include "ui/palette.h"
#include "ui/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <limits>

namespace {

// More than a screenful: the first keystroke's matches, found before it
// returns. For a query that matches little this is the whole table.
constexpr qsizetype FirstMatches = 100;
// The text searched for the rest at each turn of the event loop: about a
// millisecond, so a keystroke never waits long behind it.
constexpr qsizetype PieceBytes = 1 << 20;

constexpr qsizetype Unlimited = std::numeric_limits<qsizetype>::max();

// Each row drawn as one line of text, cut to the list's width. The default
// drawing lays every row out as a paragraph first, which made painting a
// screenful of results the larger part of a keystroke.
class PlainRows : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // No wider than the list, so a long meaning never brings a horizontal scroll bar.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {1, QStyledItemDelegate::sizeHint(option, index).height()};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QWidget *view = option.widget;
        QStyle *style = view->style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, painter, view);
        const QRect rect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, view);
        const bool selected = item.state.testFlag(QStyle::State_Selected);
        painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          item.fontMetrics.elidedText(item.text, Qt::ElideRight, rect.width()));
    }
};

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

frmCariArti::frmCariArti(const LineTable &table, QWidget *parent)
    : QDialog(parent)
    , meanings(table)
    , hits(new MeaningHits(table, this))
{
    setWindowTitle(tr("Cari dalam Arti"));
    setModal(true);
    setAutoFillBackground(true);
    useBlackOnWhite(this);
    InstallLineEditAccessible();
    createControls();
    // Set here, the smallest size is no longer the layout's, which would
    // change with the count's text at every keystroke.
    setMinimumSize(pixels(4500), pixels(3000));
    resize(pixels(6000), pixels(5400));

    moreTimer.setInterval(0);
    connect(&moreTimer, &QTimer::timeout, this, &frmCariArti::findMore);
}

void frmCariArti::createControls()
{
    txtCariArti = new QLineEdit(this);
    txtCariArti->setObjectName(QStringLiteral("txtCariArti"));
    txtCariArti->setToolTip(tr("Kata dalam arti"));
    txtCariArti->setAccessibleName(tr("Kata dalam arti"));
    txtCariArti->installEventFilter(this);
    connect(txtCariArti, &QLineEdit::textChanged, this, &frmCariArti::txtCariArti_Change);

    lstHasil = new HitList(this);
    lstHasil->setObjectName(QStringLiteral("lstHasil"));
    lstHasil->setAccessibleName(tr("Hasil"));
    lstHasil->setModel(hits);
    lstHasil->setItemDelegate(new PlainRows(lstHasil));
    // Without uniform sizes the view would measure every row of a long result.
    lstHasil->setUniformItemSizes(true);
    lstHasil->setSelectionMode(QAbstractItemView::SingleSelection);
    lstHasil->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstHasil->setFrameStyle(QFrame::Box | QFrame::Plain);
    lstHasil->installEventFilter(this);
    connect(lstHasil, &QListView::doubleClicked, this, &frmCariArti::lstHasil_DblClick);

    lblJumlah = new QLabel(this);
    lblJumlah->setObjectName(QStringLiteral("lblJumlah"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(txtCariArti);
    layout->addWidget(lstHasil);
    layout->addWidget(lblJumlah);
    txtCariArti->setFocus();
}

int frmCariArti::selectedPosition() const
{
    return result() == QDialog::Accepted ? chosenPosition : -1;
}

void frmCariArti::txtCariArti_Change()
{
    moreTimer.stop();
    search.emplace(meanings, txtCariArti->text());
    MeaningMatches first;
    search->findMore(first, FirstMatches, Unlimited);
    hits->reset(std::move(first));
    if (!search->finished())
        moreTimer.start();
    showCount();
}

void frmCariArti::findMore()
{
    MeaningMatches more;
    search->findMore(more, Unlimited, PieceBytes);
    hits->append(more);
    if (search->finished())
        moreTimer.stop();
    showCount();
}

void frmCariArti::showCount()
{
    if (txtCariArti->text().trimmed().isEmpty()) {
        lblJumlah->clear();
        tellCount();
        return;
    }
    // The whole matches come first in the list, so their count also says
    // where the others begin. %n lets a translation tell one from many; the
    // ellipsis says the count is still growing.
    QString count = tr("%n hasil", nullptr, hits->rowCount());
    if (hits->rowCount() > 0)
        count += tr(", %n kata utuh", nullptr, hits->wholeCount());
    if (isSearching())
        count += QChar(0x2026);
    lblJumlah->setText(count);
    if (!isSearching())
        tellCount();
}

// A screen reader says a control's description with the control when it
// gets the focus, and says it again when it changes while focused: the
// search line's while typing. Only the final count is told, not every step
// of its growth.
void frmCariArti::tellCount()
{
    txtCariArti->setAccessibleDescription(lblJumlah->text());
    lstHasil->setAccessibleDescription(lblJumlah->text());
}

bool frmCariArti::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        if (watched == txtCariArti && (keyEvent->key() == Qt::Key_Down || isEnter(keyEvent->key()))) {
            txtCariArti_KeyDown(keyEvent->key());
            return true;
        }
        if (watched == lstHasil && isEnter(keyEvent->key())) {
            choose(lstHasil->currentIndex().row());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmCariArti::txtCariArti_KeyDown(int key)
{
    if (hits->rowCount() == 0)
        return;
    // Enter on the search line takes the result picked before, or the first.
    const int row = lstHasil->currentIndex().isValid() ? lstHasil->currentIndex().row() : 0;
    if (isEnter(key)) {
        choose(row);
        return;
    }
    // The results have the focus before their current row is set, so that
    // a screen reader hears of the row after the list; a row that was
    // current already is set again for that.
    lstHasil->setCurrentIndex({});
    lstHasil->setFocus();
    lstHasil->setCurrentIndex(hits->index(row));
}

void frmCariArti::lstHasil_DblClick(const QModelIndex &index)
{
    choose(index.row());
}

void frmCariArti::choose(int row)
{
    if (row < 0 || row >= hits->rowCount())
        return;
    chosenPosition = hits->position(row);
    accept();
}

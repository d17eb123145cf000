#include "ui/focusring.h"

#include <QEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace {

constexpr int RingWidth = 2;

// A child laid over its parent's frame. Masked to the ring, it hides nothing
// else of the parent and takes no clicks.
class FocusRing : public QWidget
{
public:
    explicit FocusRing(QWidget *framed)
        : QWidget(framed)
    {
        setObjectName(QStringLiteral("focusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
        framed->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            fit();
            raise();
            show();
            break;
        case QEvent::FocusOut:
            hide();
            break;
        case QEvent::Resize:
            fit();
            break;
        default:
            break;
        }
        return false;
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), parentWidget()->palette().color(QPalette::Active, QPalette::Highlight));
    }

private:
    void fit()
    {
        const QRect whole = parentWidget()->rect();
        setGeometry(whole);
        setMask(QRegion(whole).subtracted(QRegion(whole.adjusted(RingWidth, RingWidth, -RingWidth, -RingWidth))));
    }
};

} // namespace

void showFocusRing(QWidget *framed)
{
    new FocusRing(framed);
}

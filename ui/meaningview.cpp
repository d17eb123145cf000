#include "ui/meaningview.h"

#include "store/sensebreaks.h"

#include <QMimeData>
#include <QTextCursor>

#include <algorithm>

MeaningView::MeaningView(QWidget *parent)
    : QPlainTextEdit(parent)
{ }

void MeaningView::showEntry(QStringView line)
{
    QString shown;
    shown.reserve(line.size() + 4);
    senseBreaks.clear();
    SenseBreaks senses;
    const auto *text = reinterpret_cast<const char16_t *>(line.utf16());
    const qsizetype tab = line.indexOf(u'\t');
    for (qsizetype i = 0; i < line.size(); ++i) {
        // Every TAB, the head word's and any other, reads as the design shows
        // it; the meaning's "; " between senses starts a line.
        if (line[i] == u'\t') {
            shown += QStringLiteral(" =\n");
            continue;
        }
        const qsizetype parting = i > tab && tab >= 0 ? senses.at(text, i, line.size()) : 0;
        if (parting == 0) {
            shown += line[i];
            continue;
        }
        senseBreaks.emplace_back(shown.size(), line.mid(i, parting).toString());
        shown += u'\n';
        i += parting - 1;
    }
    // One edit that replaces the whole text: emptying the box first, as
    // setPlainText does, would count its lines twice and redraw its scroll bar
    // for every entry shown.
    QTextCursor whole(document());
    whole.select(QTextCursor::Document);
    whole.insertText(shown);
    moveCursor(QTextCursor::Start);
}

QMimeData *MeaningView::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    const qsizetype start = cursor.selectionStart();
    const qsizetype end = cursor.selectionEnd();
    const QString shown = toPlainText();
    QString copied;
    auto parting = std::lower_bound(senseBreaks.begin(), senseBreaks.end(), start,
                                    [](const auto &sense, qsizetype at) { return sense.first < at; });
    for (qsizetype at = start; at < end && at < shown.size(); ++at) {
        if (parting != senseBreaks.end() && parting->first == at) {
            copied += parting->second;
            ++parting;
        } else {
            copied += shown[at];
        }
    }
    auto *data = new QMimeData;
    data->setText(copied);
    return data;
}

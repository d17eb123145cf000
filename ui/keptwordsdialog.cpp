#include "ui/keptwordsdialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The context the dialog's texts are translated in.
struct KeptWordsDialog
{
    Q_DECLARE_TR_FUNCTIONS(KeptWordsDialog)
};

} // namespace

Result<QString> ChooseKeptWord(QWidget *parent, const QList<KeptWord> &words)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("dlgKataDisimpan"));
    dialog.setWindowTitle(KeptWordsDialog::tr("Kata Disimpan"));
    auto *list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("lstKept"));
    list->setAccessibleName(KeptWordsDialog::tr("Kata Disimpan"));
    for (const KeptWord &word : words) {
        auto *item = new QListWidgetItem(KeptWordsDialog::tr("%1 = %2").arg(word.word, word.meaning), list);
        item->setData(Qt::UserRole, word.word);
    }
    list->setCurrentRow(0);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Close, &dialog);
    buttons->button(QDialogButtonBox::Open)->setText(KeptWordsDialog::tr("Buka"));
    buttons->button(QDialogButtonBox::Open)->setEnabled(!words.isEmpty());
    buttons->button(QDialogButtonBox::Close)->setText(KeptWordsDialog::tr("Tutup"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(list);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted || !list->currentItem())
        return FailCancelled();
    return list->currentItem()->data(Qt::UserRole).toString();
}

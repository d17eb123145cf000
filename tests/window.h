#pragma once

#include "fixture.h"
#include "modal.h"
#include "ui/frmedit.h"
#include "ui/frmmain.h"
#include "ui/importdialogs.h"
#include "ui/windowparts.h"
#include "ui/wordlist.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <memory>

/// The English-Indonesian dictionary of a program folder.
inline QString dictionaryIn(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("en-id.kvx"));
}

/// Opens and shows a main window on folder.
inline std::unique_ptr<frmMain> openWindow(const QString &folder)
{
    auto window = std::make_unique<frmMain>(folder);
    window->show();
    return window;
}

/// Writes bytes as the English-Indonesian dictionary of folder and opens a
/// main window on it.
inline std::unique_ptr<frmMain> openWindow(const QString &folder, const QByteArray &bytes)
{
    writeBytes(dictionaryIn(folder), bytes);
    return openWindow(folder);
}

/// The head words the list shows, top to bottom.
inline QStringList listedWords(const frmMain &window)
{
    QStringList words;
    for (int position = 0; position < lstData(window)->count(); ++position)
        words.append(lstData(window)->itemText(position));
    return words;
}

inline QString meaningShown(const frmMain &window)
{
    return txtData(window)->toPlainText();
}

/// Every entry dialog that exists, shown or not.
inline QList<frmEdit *> entryDialogs()
{
    QList<frmEdit *> dialogs;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<frmEdit *>(widget))
            dialogs.append(dialog);
    }
    return dialogs;
}

/// Lets closed dialogs finish their deletion.
inline void discardClosed()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What the tests of the commands share: a folder for the dictionaries, the
// main window on it, the scope of queued modal actions, and what the message
// boxes they answered showed. Each test starts afresh and must leave no entry
// dialog behind; a test class with more to set up declares its own init()
// and cleanup() and calls begin() and end() from them.
class CommandFixture : public QObject
{
    Q_OBJECT

protected:
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<frmMain> window;
    std::unique_ptr<QObject> scope;
    QList<Message> messages;

    /// The English-Indonesian dictionary the window opens.
    virtual QString path() const { return dictionaryIn(folder->path()); }

    void begin()
    {
        folder = std::make_unique<QTemporaryDir>();
        scope = std::make_unique<QObject>();
        messages.clear();
    }

    // Queued actions go first, so that none runs on a window being destroyed;
    // answers no box or file dialog took are dropped with them.
    void end()
    {
        scope.reset();
        clearNextAnswers();
        clearNextFileNames();
        window.reset();
        discardClosed();
        QVERIFY(entryDialogs().isEmpty());
    }

private slots:
    void init() { begin(); }
    void cleanup() { end(); }
};

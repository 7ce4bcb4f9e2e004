#include "app/ShortcutBlocker.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

#include <utility>

namespace morvanta {

ShortcutBlocker::ShortcutBlocker(QList<QKeySequence> keys, QObject* parent)
    : QObject(parent), keys_(std::move(keys)) {}

bool ShortcutBlocker::eventFilter(QObject* watched, QEvent* event) {
    // Accepting the override keeps the key from every shortcut; the key
    // press that follows then goes nowhere.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (keys_.contains(QKeySequence(key->keyCombination()))) {
            event->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void withoutShortcuts(QMenu& menu, const QList<QKeySequence>& keys) {
    for (QAction* entry : menu.actions()) {
        // The entry shows its key after a tab, in the platform's words.
        const QString caption = entry->text();
        const qsizetype tab = caption.indexOf(u'\t');
        const QKeySequence shown = tab < 0 ? entry->shortcut()
                                           : QKeySequence::fromString(caption.mid(tab + 1), QKeySequence::NativeText);
        if (keys.contains(shown)) {
            entry->setText(tab < 0 ? caption : caption.left(tab));
            entry->setShortcut(QKeySequence());
        }
    }
}

}  // namespace morvanta

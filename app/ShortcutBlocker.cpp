#include "app/ShortcutBlocker.h"

#include <QKeyEvent>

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

}  // namespace morvanta

#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

class QMenu;

namespace morvanta {

// Swallows the given keys before any shortcut or widget sees them: the
// shortcuts of a disabled menu, which claims its keys but runs nothing.
class ShortcutBlocker : public QObject {
    Q_OBJECT

public:
    ShortcutBlocker(QList<QKeySequence> keys, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QKeySequence> keys_;
};

// Takes the given keys off the entries of `menu` that show them (the text
// edit's own menu shows Ctrl+A for Select All, which the window blocks).
void withoutShortcuts(QMenu& menu, const QList<QKeySequence>& keys);

}  // namespace morvanta

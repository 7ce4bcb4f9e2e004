#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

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

}  // namespace morvanta

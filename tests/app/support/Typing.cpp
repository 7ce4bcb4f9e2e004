/*
 * Sends a widget one synthetic key click for each UTF-16 unit of a text.
 */
#include "app/support/Typing.h"

#include <QTest>

namespace morvanta::test {

void typeInto(QWidget* widget, const QString& text) {
    // QTest::keyClicks narrows every character to Latin-1.
    for (QChar c : text) {
        if (c == u'\n') {
            QTest::keyClick(widget, Qt::Key_Return);
        } else if (c == u'\t') {
            QTest::keyClick(widget, Qt::Key_Tab);
        } else {
            // The character travels as the event's text, so letters such as ł arrive whole.
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

}  // namespace morvanta::test

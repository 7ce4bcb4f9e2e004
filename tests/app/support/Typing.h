#pragma once

#include <QString>

class QWidget;

namespace morvanta::test {

// Types `text` key by key, "\n" as Return.
void typeInto(QWidget* widget, const QString& text);

}  // namespace morvanta::test

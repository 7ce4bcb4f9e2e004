/*
 * Runs the Qt event loop under a time limit, with a flag that tells the timeout's exit code 1 from
 * the program's own.
 */
#include "app/support/MessageLoop.h"

#include <QApplication>
#include <QObject>
#include <QTimer>

namespace morvanta::test {

std::optional<int> runMessageLoop() {
    constexpr int LimitMilliseconds = 5000;
    QObject limit;
    bool timedOut = false;
    // With limit as its context, a pending shot is cancelled when limit is destroyed on return.
    QTimer::singleShot(LimitMilliseconds, &limit, [&] {
        timedOut = true;
        QApplication::exit(1);
    });
    int code = QApplication::exec();
    if (timedOut) {
        return std::nullopt;
    }
    return code;
}

}  // namespace morvanta::test

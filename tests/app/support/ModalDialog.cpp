#include "app/support/ModalDialog.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>

namespace morvanta::test {

void whenModalShown(std::function<void(QWidget* dialog)> act) {
    auto* poll = new QTimer;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    QObject::connect(poll, &QTimer::timeout, [poll, giveUp, act = std::move(act)] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog && std::chrono::steady_clock::now() < giveUp) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        if (dialog) {
            act(dialog);
        } else {
            ADD_FAILURE() << "no dialog was shown";
        }
    });
    poll->start(10);
}

}  // namespace morvanta::test

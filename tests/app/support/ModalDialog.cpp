#include "app/support/ModalDialog.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>

namespace morvanta::test {

void whenModalShown(std::function<void(QWidget* dialog)> act) {
    auto* poll = new QTimer;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    QObject::connect(poll, &QTimer::timeout, [poll, giveUp, act = std::move(act)] {
        QWidget* dialog = QApplication::activeModalWidget();
        // A printer command's progress window is up for the whole command;
        // the dialog the test waits for comes over it.
        if (dialog && dialog->objectName() == QStringLiteral("PrintProgress")) {
            dialog = nullptr;
        }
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

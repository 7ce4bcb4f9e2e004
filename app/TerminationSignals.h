#pragma once

#include <QObject>

class QSocketNotifier;

namespace morvanta {

// SIGTERM and SIGHUP, as a desktop session that will not wait sends them at
// its end (or a closed terminal), turned into a signal on the UI thread, so
// that the program can keep a changed text before it goes.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void terminating();

private:
    QSocketNotifier* notifier_;
};

}  // namespace morvanta

#pragma once
// A desktop session that logs out, or a package manager, ends a program with SIGTERM (and a
// terminal with SIGHUP or SIGINT). The program then ends as if its main window were closed, so
// the session is written back instead of being lost with the working copy.

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace mako68 {

class QuitSignals : public QObject {
    Q_OBJECT

public:
    // `quit` runs on the event loop's thread, once per signal received.
    explicit QuitSignals(std::function<void()> quit, QObject* parent = nullptr);
    ~QuitSignals() override;

private:
    std::function<void()> quit_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace mako68

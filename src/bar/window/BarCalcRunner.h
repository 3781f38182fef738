#pragma once
// Runs one bar calculation on a worker thread so the window stays responsive. The result comes
// back on the thread that started it; a stopped or abandoned run reports nothing. Window code.

#include <QObject>
#include <atomic>
#include <memory>
#include <thread>

#include "bar/BarResult.h"
#include "bar/BarTask.h"

namespace mako68 {

class BarCalcRunner : public QObject {
    Q_OBJECT
public:
    explicit BarCalcRunner(QObject* parent = nullptr);
    // Stops a run still going and waits for its thread.
    ~BarCalcRunner() override;

    // Starts the calculation of a cleaned task; a run still going is abandoned first.
    void Start(const BarTask& task);
    // Asks the running calculation to end; it then reports Stopped.
    void Stop();
    // Stops and forgets the running calculation: it reports nothing.
    void Abandon();
    bool Running() const { return running_; }

signals:
    void Finished(const mako68::BarResult& result);

private:
    void Join();

    std::thread thread_;
    std::shared_ptr<std::atomic<bool>> stop_;
    int run_ = 0;
    bool running_ = false;
};

}  // namespace mako68

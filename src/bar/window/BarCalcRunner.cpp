/*
 * Runs CalculateBarPlan on a worker thread for each Start and posts the result back to the
 * runner's own thread, where Finished is emitted. Each start gets a run number. A result whose
 * number no longer matches, after Abandon or a newer Start, is dropped.
 */
#include "bar/window/BarCalcRunner.h"

#include <QMetaObject>

#include "bar/BarCalculation.h"

namespace mako68 {

BarCalcRunner::BarCalcRunner(QObject* parent) : QObject(parent) {
    qRegisterMetaType<mako68::BarResult>("mako68::BarResult");
}

BarCalcRunner::~BarCalcRunner() {
    Abandon();
}

void BarCalcRunner::Join() {
    if (thread_.joinable()) thread_.join();
}

void BarCalcRunner::Start(const BarTask& task) {
    Abandon();
    // Each run gets a fresh flag shared with its thread, so a later Start cannot clear the flag an
    // old run still reads.
    stop_ = std::make_shared<std::atomic<bool>>(false);
    const int run = ++run_;
    running_ = true;
    thread_ = std::thread([this, run, task, stop = stop_] {
        BarOptions options;
        options.stop = stop.get();
        BarResult result = CalculateBarPlan(task, options);
        if (stop->load() && result.status == BarStatus::Solved) {
            result = UnsolvedBarResult(BarStatus::Stopped, "计算已停止", task.stock, task.kerf);
        }
        // The runner outlives its thread (its destructor joins), and a queued call to a runner
        // deleted meanwhile is dropped.
        QMetaObject::invokeMethod(
            this,
            [this, run, result = std::move(result)] {
                if (run != run_) return;
                Join();
                running_ = false;
                emit Finished(result);
            },
            Qt::QueuedConnection);
    });
}

void BarCalcRunner::Stop() {
    if (stop_) stop_->store(true);
}

void BarCalcRunner::Abandon() {
    Stop();
    ++run_;
    Join();
    running_ = false;
}

}  // namespace mako68

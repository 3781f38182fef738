/*
 * Connects a calculation function to the window's model through a worker thread and a polling
 * timer. start resets the flags and the model's PlanValid, runs the calculation into a separate
 * result model, and starts Timer1. When the worker finishes, publish either moves the result into
 * the window's model or reports an abort. Both the destructor and waitForFinished wait for the
 * worker before it goes away.
 */
#include "app/CalcController.h"

#include "optimizer/PlanImprovement.h"

namespace mako68 {

CalcController::CalcController(PlanModel& model, QObject* parent)
    : CalcController(model, Calculation(&CalcPlanImproved), parent) {}

CalcController::CalcController(PlanModel& model, Calculation calculation, QObject* parent)
    : QObject(parent),
      model_(model),
      calculation_(std::move(calculation)),
      timer_(new QTimer(this)) {
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(300);
    connect(timer_, &QTimer::timeout, this, &CalcController::tick);
}

// The worker's lambda uses this object's members, so the destructor asks it to stop and waits for
// it before the members go.
CalcController::~CalcController() {
    if (worker_ == nullptr) return;
    abort_ = true;
    worker_->wait();
    delete worker_;
}

bool CalcController::start(const LoadedTask& task, const CalcParams& params) {
    if (running()) return false;
    abort_ = false;
    stale_ = false;
    progress_ = 1.0f;
    signOfLife_ = 0;
    model_.PlanValid = 0;
    result_ = std::make_unique<PlanModel>();
    list_ = {};
    // task and params are captured by value, so the worker keeps its own copies while the caller's
    // may change.
    worker_ = QThread::create([this, task, params] {
        CalcControl control;
        control.abort = &abort_;
        control.progress = [this](float p) { progress_.store(p, std::memory_order_relaxed); };
        list_ = calculation_(*result_, task, params, control);
    });
    // finished is emitted on the worker thread; because the controller lives elsewhere, publish
    // runs on the controller's thread.
    connect(worker_, &QThread::finished, this, &CalcController::publish);
    timer_->start();
    worker_->start();
    emit started();
    emit signOfLifeChanged(signOfLife_);
    emit progressShown(progress());
    return true;
}

void CalcController::abort() {
    abort_ = true;
}

void CalcController::markStale() {
    if (running()) stale_ = true;
}

void CalcController::waitForFinished() {
    if (worker_ == nullptr) return;
    worker_->wait();
    // After this direct call, the queued finished call finds worker_ null and returns.
    publish();
}

void CalcController::tick() {
    // The value cycles through 0 to 99: after 99 comes 0.
    signOfLife_ = (signOfLife_ + 1) % 100;
    emit signOfLifeChanged(signOfLife_);
    emit progressShown(progress());
}

void CalcController::publish() {
    if (worker_ == nullptr || !worker_->isFinished()) return;
    timer_->stop();
    worker_->deleteLater();
    worker_ = nullptr;
    // A stopped improvement leaves the completed calculation's plan, which is published.
    const bool done = result_->PlanValid == -1 && (!abort_ || list_.improvementStopped);
    if (!done) {
        result_.reset();
        model_.PlanValid = 0;
        emit aborted();
        return;
    }
    model_ = std::move(*result_);
    result_.reset();
    // A plan computed on inputs that changed meanwhile is still moved in, but is marked not valid.
    if (stale_) model_.PlanValid = 0;
    emit progressShown(progress());
    emit completed(list_);
}

}  // namespace mako68

#pragma once
// Runs the panel calculation on a worker thread while the window stays responsive. The worker
// computes into a model of its own; the finished plan is published into the window's model on
// the UI thread only, so the window never reads a half-built plan. Timer1 polls the progress
// every 300 ms and advances the sign-of-life bar; QuitCal sets the abort flag the calculation
// reads at its check points.

#include <QObject>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>

#include "optimizer/CalcPlan.h"

namespace mako68 {

class CalcController : public QObject {
    Q_OBJECT
public:
    // The calculation run on the worker; CalcPlanImproved (the calculation and, when asked for,
    // the improvement stage) unless a test puts one in its place.
    using Calculation = std::function<PlanList(PlanModel&, const LoadedTask&, const CalcParams&,
                                               const CalcControl&)>;

    // `model` is the window's plan; it must outlive the controller.
    explicit CalcController(PlanModel& model, QObject* parent = nullptr);
    CalcController(PlanModel& model, Calculation calculation, QObject* parent = nullptr);
    ~CalcController() override;

    // Starts CalcPlan for a loaded and sorted task; PlanValid becomes 0 at once. False when a
    // calculation is already running.
    bool start(const LoadedTask& task, const CalcParams& params);
    bool running() const { return worker_ != nullptr; }

    // QuitCal: the calculation stops at its next check point and publishes nothing.
    void abort();
    // The task or a parameter changed while calculating: the plan, when it comes, is stale.
    void markStale();

    float progress() const { return progress_.load(std::memory_order_relaxed); }
    int signOfLife() const { return signOfLife_; }  // SubProBar, 0..99
    QTimer* timer() const { return timer_; }        // Timer1

    // Blocks until the running calculation has ended and is published.
    void waitForFinished();

signals:
    void started();
    void progressShown(float percent);  // ShowProgress
    void signOfLifeChanged(int value);
    // The plan is in the model with PlanValid = -1 (0 when marked stale meanwhile).
    void completed(const PlanList& list);
    // Aborted: the model keeps its earlier plan, with PlanValid = 0.
    void aborted();

private:
    void tick();
    void publish();

    PlanModel& model_;
    Calculation calculation_;
    QTimer* timer_;
    QThread* worker_ = nullptr;
    std::atomic<bool> abort_{false};
    std::atomic<float> progress_{0};
    bool stale_ = false;
    int signOfLife_ = 0;
    // Written by the worker, read after it has ended.
    std::unique_ptr<PlanModel> result_;
    PlanList list_;
};

}  // namespace mako68

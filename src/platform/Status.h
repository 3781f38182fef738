#pragma once
// Errors as values at the storage and file boundaries: every operation says whether it worked and
// why not, and the caller decides, where the failure happens, whether it is skipped.

#include <QString>
#include <optional>
#include <utility>

namespace mako68 {

class [[nodiscard]] Status {
public:
    static Status Ok() { return Status(); }
    static Status Error(QString message) {
        Status status;
        status.ok_ = false;
        status.message_ = std::move(message);
        return status;
    }

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    // Why it failed; empty when ok.
    const QString& message() const { return message_; }

private:
    bool ok_ = true;
    QString message_;
};

// A value or the reason there is none.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}  // NOLINT: implicit by design
    Result(Status failure)                         // NOLINT: implicit by design
        : status_(failure.ok() ? Status::Error(QStringLiteral("no value")) : std::move(failure)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const Status& status() const { return status_; }

    // Requires ok().
    const T& value() const& { return *value_; }
    T& value() & { return *value_; }
    T&& value() && { return std::move(*value_); }
    const T* operator->() const { return &*value_; }
    T* operator->() { return &*value_; }

    T value_or(T fallback) const { return value_ ? *value_ : std::move(fallback); }

private:
    std::optional<T> value_;
    Status status_;
};

}  // namespace mako68

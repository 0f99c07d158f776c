#pragma once
// The one shape of an expected failure (a file that cannot be read or written, input the user
// can fix): made once where the failure is known, naming the file or character and giving the
// system's reason, and shown unchanged. Operations that can fail this way answer
// std::optional<TFailure> (nothing: it worked), or TResult<T> when they also answer a value. Exceptions are left for programming errors and
// for the readers' failures that carry more (TFontLoadError).

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace dw {

struct TFailure {
    // What failed when the reason alone would not say it: the command's words ("Error saving
    // font"), or the file the file layer could not write or read ("Cannot write FILE", with
    // the system's reason "No space left on device"); empty when the reason says it.
    std::string Action;
    // What went wrong, with the file or character concerned.
    std::string Reason;

    // The one-line form the command-line tool prints: "Action: Reason", or Reason alone.
    std::string Line() const { return Action.empty() ? Reason : Action + ": " + Reason; }
};

// A value, or the failure that stands in its place, for operations that answer something.
template <typename T>
class TResult {
public:
    TResult(T value) : FValue(std::move(value)) {}
    TResult(TFailure failure) : FFailure(std::move(failure)) {}
    explicit operator bool() const { return FValue.has_value(); }
    // The value; asking a failure for one is a programming error (std::logic_error).
    const T& operator*() const { return Value(); }
    T& operator*() { return const_cast<T&>(Value()); }
    const T* operator->() const { return &Value(); }
    T* operator->() { return &const_cast<T&>(Value()); }
    // Only for a result without a value.
    const TFailure& Failure() const { return FFailure; }

private:
    const T& Value() const {
        if (!FValue) throw std::logic_error("no value where a failure stands: " + FFailure.Line());
        return *FValue;
    }

    std::optional<T> FValue;
    TFailure FFailure;
};

} // namespace dw

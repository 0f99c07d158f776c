#pragma once
// The one shape of an expected failure (a file that cannot be read or written, input the user
// can fix): made once where the failure is known, naming the file or character and giving the
// system's reason, and shown unchanged. Operations that can fail this way answer
// std::optional<TFailure> (nothing: it worked). Exceptions are left for programming errors and
// for the readers' failures that carry more (TFontLoadError).

#include <string>

namespace dw {

struct TFailure {
    // The command's words when the reason alone would not say what failed ("Error saving
    // font"); empty when the reason says it ("Cannot write FILE: No space left on device").
    std::string Action;
    // What went wrong, with the file or character concerned.
    std::string Reason;

    // The one-line form the command-line tool prints: "Action: Reason", or Reason alone.
    std::string Line() const { return Action.empty() ? Reason : Action + ": " + Reason; }
};

} // namespace dw

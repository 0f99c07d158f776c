#pragma once
// A long export run off the window's thread stops early once the next keystroke has made it
// useless: the thread running it installs a flag, and the encoders and checks call StopPoint()
// between glyphs, which throws TExportStopped when the flag is set. Elsewhere StopPoint() does
// nothing.

#include <atomic>
#include <exception>

namespace dw {

class TExportStopped : public std::exception {
public:
    const char* what() const noexcept override { return "the export was stopped"; }
};

// Installs flag for this thread for the scope's lifetime.
class TStopScope {
public:
    explicit TStopScope(const std::atomic<bool>& flag);
    ~TStopScope();
    TStopScope(const TStopScope&) = delete;
    TStopScope& operator=(const TStopScope&) = delete;

private:
    const std::atomic<bool>* FOuter;
};

void StopPoint();

} // namespace dw

/*
 * Keeps one stop flag pointer per thread; nested scopes put the outer pointer back when they end.
 */
#include "export/export_stop.h"

namespace dw {

namespace {
thread_local const std::atomic<bool>* tStopFlag = nullptr;
}

TStopScope::TStopScope(const std::atomic<bool>& flag) : FOuter(tStopFlag) { tStopFlag = &flag; }
TStopScope::~TStopScope() { tStopFlag = FOuter; }

void StopPoint() {
    if (tStopFlag && tStopFlag->load(std::memory_order_relaxed)) throw TExportStopped();
}

} // namespace dw

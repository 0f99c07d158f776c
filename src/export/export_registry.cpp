/*
 * Keeps one list of pointers to the export targets, built from a macro list on first use and
 * searched by id.
 */
#include "export/export_registry.h"

namespace dw {

// Each target's file defines one of these; a new format adds its line here.
#define DW_EXPORT_TARGETS(X)                                                                            \
    X(GlcdTarget) X(QuilvexTarget) X(HD44780Target) X(TftTarget) X(SwordfishTarget) X(ProtonTarget)    \
    X(BdfTarget) X(PsfTarget) X(GfxTarget) X(U8g2Target) X(LvglTarget) X(VlwTarget)

#define DW_DECLARE_TARGET(name) const TExportTarget& name();
DW_EXPORT_TARGETS(DW_DECLARE_TARGET)
#undef DW_DECLARE_TARGET

namespace {

std::vector<const TExportTarget*>& Targets() {
#define DW_LIST_TARGET(name) &name(),
    // Being a function-local static, the list is filled at the first call, so it does not depend
    // on the order in which other files' globals are initialised.
    static std::vector<const TExportTarget*> targets = {DW_EXPORT_TARGETS(DW_LIST_TARGET)};
#undef DW_LIST_TARGET
    return targets;
}

} // namespace

const std::vector<const TExportTarget*>& ExportTargets() { return Targets(); }

// Keeps only the address, so the target must outlive the registry's use; growing the vector can
// invalidate iterators held over the list.
void AddExportTarget(const TExportTarget& target) { Targets().push_back(&target); }

const TExportTarget* FindExportTarget(std::string_view id) {
    for (const TExportTarget* t : ExportTargets())
        if (t->Id() == id) return t;
    return nullptr;
}

std::string ExportTargetIds(std::string_view sep) {
    std::string s;
    for (const TExportTarget* t : ExportTargets()) s += (s.empty() ? "" : std::string(sep)) + t->Id();
    return s;
}

} // namespace dw

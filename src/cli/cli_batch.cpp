#include "cli/cli_batch.h"

#include "cli/cli_project.h"
#include "cli/cli_support.h"
#include "editor/batch_walk.h"
#include "model/system_file_calls.h"

#include <cstdio>

namespace dwcli {

int RunPassesOnProject(const std::string& in, const std::string& out, const PassPlanner& plan) {
    // Runs on one project take turns: each reads the file the one before it wrote.
    const dw::TFileLock lock(in);
    auto loaded = LoadProject(in);
    if (!loaded) return Fail(loaded.Failure());
    dw::TGLCDFont& font = **loaded;
    for (const dw::TGridStep& step : plan(font)) {
        const dw::TBatchResult result = dw::RunBatch(font, step);
        if (result.Refused > 0)
            return Fail(result.Refusal + " (" + std::to_string(result.Refused) +
                        (result.Refused == 1 ? " character" : " characters") + "); nothing written");
    }
    const std::string target = out.empty() ? in : out;
    if (IsStdout(target))
        if (auto refusal = OutputIsInput(in, target)) return Fail(*refusal);
    if (const auto error = SaveProject(font, target)) return Fail(*error);
    // On standard output the project is all there is to print.
    if (!IsStdout(target))
        std::printf("%s: %d characters, %s\n", ShownText(target).c_str(), font.CharCount(), font.SizeText().c_str());
    return kOk;
}

} // namespace dwcli

#pragma once
// --baseline B of `new` and `import`: the font's baseline row, checked against its height.

#include "model/font_model.h"

#include "cli/cli_args.h"

#include <optional>

namespace dwcli {

TCliOption BaselineOption();
// Sets the baseline when the option is given; answers an exit code when its value is refused.
std::optional<int> ApplyBaselineOption(const TArgParser& parser, dw::TGLCDFont& font);

} // namespace dwcli

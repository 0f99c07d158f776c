#include "platform/font_backend.h"

#include "platform/freetype_font_rasterizer.h"

namespace dwplatform {

std::unique_ptr<dw::FontRasterizer> MakeFontRasterizer(double dpi) {
    return std::make_unique<FreeTypeFontRasterizer>(dpi);
}

} // namespace dwplatform

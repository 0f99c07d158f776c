/*
 * Holds the table of preview colour schemes and applies looks to a character viewer. A scheme's
 * index in the table is also its place in the name list, so a choice from that list can be passed
 * on unchanged.
 */
#include "widgets/preview_color_scheme.h"

#include "widgets/single_char_viewer.h"

namespace dw {

const std::vector<TPreviewColorScheme>& PreviewColorSchemes() {
    // Colours keep red in the lowest byte, so 0x0000FF is full red.
    static const std::vector<TPreviewColorScheme> schemes = {
        {"Blue", 0x808000, 0xFFFF00, 0x000000},
        {"Green", 0x008000, 0x00FF00, 0x000000},
        {"Pink", 0x800080, 0xFF00FF, 0x000000},
        {"Red", 0x000080, 0x0000FF, 0x000000},
        {"Yellow", 0x008080, 0x00FFFF, 0x000000},
    };
    return schemes;
}

QStringList PreviewColorSchemeNames() {
    QStringList names;
    for (const auto& scheme : PreviewColorSchemes()) names << QString::fromLatin1(scheme.Name);
    return names;
}

void ApplyPreviewColorScheme(TSingleCharViewer& viewer, int index) {
    const auto& schemes = PreviewColorSchemes();
    // An index outside the table, such as -1, leaves the viewer as it was.
    if (index < 0 || index >= int(schemes.size())) return;
    const auto& scheme = schemes[std::size_t(index)];
    viewer.SetInactiveDotColor(scheme.InactiveDotColor);
    viewer.SetActiveDotColor(scheme.ActiveDotColor);
    viewer.SetBackGroundColor(scheme.BackGroundColor);
}

void ApplyLivePreviewLook(TSingleCharViewer& viewer) {
    viewer.SetBackGroundColor(0x000000);
    viewer.SetActiveDotColor(16777011);  // 0xFFFF33
    viewer.SetInactiveDotColor(6710784); // 0x666600
    viewer.SetDotSize(3);
    viewer.SetPadding(1);
    viewer.SetBorderWidth(2);
    // 128 is 0x000080, a dark red.
    viewer.SetBorderColor(128);
}

} // namespace dw

#pragma once
// The keys of section "ToolBarItems" in Dotwright.ini, read once at start and written once at
// close. Values that are missing or not numbers read as the defaults.

#include <QSettings>

#include <optional>

class QMainWindow;

inline constexpr int kDefaultGridSize = 15;
// The spin box steps within these; a stored size outside them is not trusted.
inline constexpr int kMinGridSize = 1;
inline constexpr int kMaxGridSize = 64;

struct TToolBarItems {
    // Absent bounds mean "the designed window": 1008 x 744, centred.
    std::optional<int> Left, Top, Width, Height;
    int WindowState = 0; // 0 normal, 1 minimized, 2 maximized
    int ColorScheme = 0;
    bool QuickHelpVisible = true;
    int GridSize = kDefaultGridSize;
    bool GridVisible = true;
    // The editor's drawing tool (0 pencil, 1 line, 2 rectangle, 3 filled rectangle, 4 fill) and
    // whether the guides show; written after the keys above.
    int DrawTool = 0;
    bool GuidesVisible = true;
};

inline constexpr int kDrawToolCount = 6;

TToolBarItems ReadToolBarItems(QSettings& ini);
// The section's text, keys in the order Left, Top, Width, Height, WSTATE, ColorScheme,
// QuickHelp, Visible, Size, then the drawing tool and the guides. QSettings would sort them, so the section is put in front of the
// file's other sections by hand (WriteSettingsFile's leading text).
QByteArray ToolBarItemsSection(const TToolBarItems& items);

// One section "TBX_" + object name per toolbar and dock panel of the window.
void SaveToolBarPositions(QSettings& ini, const QMainWindow& window);
void RestoreToolBarPositions(QSettings& ini, QMainWindow& window);

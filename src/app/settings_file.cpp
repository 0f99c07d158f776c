/*
 * Carries the main window's state between the settings and the program in two independent parts.
 * The first is a set of plain values, read into a TToolBarItems with a default for what is absent
 * or unusable, and turned back into the text of a whole section. The second is the placement of
 * toolbars and docks, stored under keys built from their object names, next to Qt's own layout
 * state and its digest. Restoring applies that state first and then the separate keys, which have
 * the last word.
 */
#include "app/settings_file.h"

#include <QCryptographicHash>
#include <QDockWidget>
#include <QMainWindow>
#include <QToolBar>

namespace {

const QString kSection = QStringLiteral("ToolBarItems/");

// Going through the text accepts numbers however they were stored: " 12 " reads as 12, while "1.5"
// or "abc" gives nothing, the same as a missing key.
std::optional<int> ReadInt(QSettings& ini, const QString& key) {
    const QVariant v = ini.value(key);
    if (!v.isValid()) return std::nullopt;
    bool ok = false;
    const int n = v.toString().trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

int ReadIntOr(QSettings& ini, const QString& key, int fallback) {
    return ReadInt(ini, key).value_or(fallback);
}

bool ReadBool(QSettings& ini, const QString& key, bool fallback) {
    const auto n = ReadInt(ini, key);
    // Any number but 0 is true. A word such as "true" is no number and yields the fallback.
    return n ? *n != 0 : fallback;
}

// QMainWindow::restoreState trusts its input and crashes on a damaged layout, which would stop
// every later start; a layout is restored only when it is exactly what was saved.
QString StateDigest(const QByteArray& state) {
    return QString::fromLatin1(QCryptographicHash::hash(state, QCryptographicHash::Sha256).toHex());
}

} // namespace

TToolBarItems ReadToolBarItems(QSettings& ini) {
    TToolBarItems s;
    // The position and size stay empty when absent, so the caller can tell "never saved" from a
    // saved 0.
    s.Left = ReadInt(ini, kSection + "MainWinPos_Left");
    s.Top = ReadInt(ini, kSection + "MainWinPos_Top");
    s.Width = ReadInt(ini, kSection + "MainWinPos_Width");
    s.Height = ReadInt(ini, kSection + "MainWinPos_Height");
    s.WindowState = ReadIntOr(ini, kSection + "MainWinPos_WSTATE", 0);
    s.ColorScheme = ReadIntOr(ini, kSection + "PreviewPnl_ColorScheme", 0);
    s.QuickHelpVisible = ReadBool(ini, kSection + "QuickHelpPnl_Visible", true);
    s.GridSize = ReadIntOr(ini, kSection + "EditorGrid_Size", kDefaultGridSize);
    // A size out of range goes back to the default rather than to the nearest limit.
    if (s.GridSize < kMinGridSize || s.GridSize > kMaxGridSize) s.GridSize = kDefaultGridSize;
    s.GridVisible = ReadBool(ini, kSection + "EditorGrid_Visible", true);
    s.DrawTool = ReadIntOr(ini, kSection + "EditorDrawing_Tool", 0);
    // Valid tools run from 0 to kDrawToolCount - 1.
    if (s.DrawTool < 0 || s.DrawTool >= kDrawToolCount) s.DrawTool = 0;
    s.GuidesVisible = ReadBool(ini, kSection + "EditorGuides_Visible", true);
    return s;
}

// Builds the section as text instead of writing through QSettings. The keys must match those in
// ReadToolBarItems, or a value silently falls back to its default on the next read. A position
// that was never set is written as 0 and so reads back as set.
QByteArray ToolBarItemsSection(const TToolBarItems& s) {
    QByteArray section = "[ToolBarItems]\n";
    auto put = [&section](const char* key, int value) {
        section += QByteArray(key) + '=' + QByteArray::number(value) + '\n';
    };
    put("MainWinPos_Left", s.Left.value_or(0));
    put("MainWinPos_Top", s.Top.value_or(0));
    put("MainWinPos_Width", s.Width.value_or(0));
    put("MainWinPos_Height", s.Height.value_or(0));
    put("MainWinPos_WSTATE", s.WindowState);
    put("PreviewPnl_ColorScheme", s.ColorScheme);
    put("QuickHelpPnl_Visible", s.QuickHelpVisible ? 1 : 0);
    put("EditorGrid_Visible", s.GridVisible ? 1 : 0);
    put("EditorGrid_Size", s.GridSize);
    put("EditorDrawing_Tool", s.DrawTool);
    put("EditorGuides_Visible", s.GuidesVisible ? 1 : 0);
    return section + '\n';
}

// Toolbars and docks keep their side, whether they float and whether they are shown; the
// window's own state blob restores their order and sizes on top of that.
void SaveToolBarPositions(QSettings& ini, const QMainWindow& window) {
    for (const QToolBar* tb : window.findChildren<QToolBar*>()) {
        // Widgets without a name would all share the key group "TBX_/" and overwrite one another.
        if (tb->objectName().isEmpty()) continue;
        const QString s = "TBX_" + tb->objectName() + "/";
        ini.setValue(s + "Area", int(window.toolBarArea(tb)));
        // Asks whether the toolbar would show if the window did, so saving while the window itself
        // is hidden does not record every toolbar as hidden.
        ini.setValue(s + "Visible", tb->isVisibleTo(&window) ? 1 : 0);
    }
    for (const QDockWidget* dk : window.findChildren<QDockWidget*>()) {
        if (dk->objectName().isEmpty()) continue;
        const QString s = "TBX_" + dk->objectName() + "/";
        ini.setValue(s + "Area", int(window.dockWidgetArea(const_cast<QDockWidget*>(dk))));
        ini.setValue(s + "Floating", dk->isFloating() ? 1 : 0);
        ini.setValue(s + "Visible", dk->isVisibleTo(&window) ? 1 : 0);
    }
    const QByteArray state = window.saveState();
    ini.setValue("TBX_" + window.objectName() + "/State", state);
    // Must be computed from the same bytes as the state stored above, since restoring compares the
    // two.
    ini.setValue("TBX_" + window.objectName() + "/StateDigest", StateDigest(state));
}

void RestoreToolBarPositions(QSettings& ini, QMainWindow& window) {
    const QVariant state = ini.value("TBX_" + window.objectName() + "/State");
    // A missing digest reads as an empty string, which never equals the 64 hex digits computed
    // here, so such a state is skipped and only the separate keys below apply.
    if (state.isValid() &&
        ini.value("TBX_" + window.objectName() + "/StateDigest").toString() == StateDigest(state.toByteArray()))
        window.restoreState(state.toByteArray());
    for (QToolBar* tb : window.findChildren<QToolBar*>()) {
        const QString s = "TBX_" + tb->objectName() + "/";
        const auto area = ReadInt(ini, s + "Area");
        // The number comes from the file, so it must equal one single area before the cast; 3,
        // which is left and right combined, is refused. A toolbar already on its side is not added
        // again, because that would move it to the end of the area and lose the order just
        // restored.
        if (area && (*area == Qt::TopToolBarArea || *area == Qt::BottomToolBarArea ||
                     *area == Qt::LeftToolBarArea || *area == Qt::RightToolBarArea) &&
            (tb->allowedAreas() & Qt::ToolBarArea(*area)) && window.toolBarArea(tb) != *area)
            window.addToolBar(Qt::ToolBarArea(*area), tb);
        if (const auto v = ReadInt(ini, s + "Visible")) tb->setVisible(*v != 0);
    }
    for (QDockWidget* dk : window.findChildren<QDockWidget*>()) {
        const QString s = "TBX_" + dk->objectName() + "/";
        const auto area = ReadInt(ini, s + "Area");
        if (area && (*area == Qt::LeftDockWidgetArea || *area == Qt::RightDockWidgetArea ||
                     *area == Qt::TopDockWidgetArea || *area == Qt::BottomDockWidgetArea) &&
            dk->isAreaAllowed(Qt::DockWidgetArea(*area)) && window.dockWidgetArea(dk) != *area)
            window.addDockWidget(Qt::DockWidgetArea(*area), dk);
        // Follows the docking above, so that a floating dock has its side assigned before it is
        // lifted off. Visibility comes last and settles whether the dock shows, whatever the
        // earlier steps did.
        if (const auto f = ReadInt(ini, s + "Floating")) dk->setFloating(*f != 0);
        if (const auto v = ReadInt(ini, s + "Visible")) dk->setVisible(*v != 0);
    }
}

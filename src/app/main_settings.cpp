// Reading the settings file at start and writing it at the end.

#include "app/main_window.h"

#include "app/global_settings.h"
#include "app/recent_files.h"
#include "app/settings_file.h"
#include "app/settings_writer.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSpinBox>

#include <algorithm>

namespace {

constexpr int kDesignedWidth = 1008;
constexpr int kDesignedHeight = 744;

// Stored bounds are used only when a good part of the window would lie on some screen.
bool OnSomeScreen(const QRect& r) {
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect common = s->availableGeometry().intersected(r);
        if (common.width() >= 100 && common.height() >= 50) return true;
    }
    return false;
}

} // namespace

void TfrmMain::ApplyWindowBounds(const TToolBarItems& s) {
    if (s.Left && s.Top && s.Width && s.Height && *s.Width > 0 && *s.Height > 0 &&
        OnSomeScreen(QRect(*s.Left, *s.Top, *s.Width, *s.Height))) {
        move(*s.Left, *s.Top);
        resize(*s.Width, *s.Height);
        return;
    }
    resize(kDesignedWidth, kDesignedHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // On a screen smaller than the design the window takes what there is, title bar and
        // menu in sight (main_room.cpp fits it again once its frame is known).
        const QRect desk = screen->availableGeometry();
        resize(size().boundedTo(desk.size() - QSize(8, 36)).expandedTo(minimumSize().boundedTo(desk.size())));
        move(std::max(desk.left(), desk.center().x() - width() / 2), std::max(desk.top(), desk.center().y() - height() / 2));
    }
}

void TfrmMain::LoadSettings() {
    QString reason;
    if (!EnsureDataFolder(QFileInfo(FIniPath).absolutePath(), &reason))
        FPrompter.Error("Error creating Data Folder to store INI file\r\n" + reason);
    QSettings ini(FIniPath, QSettings::IniFormat);
    RestoreToolBarPositions(ini, *this);
    // The character list has no menu item to bring it back, so it is always shown.
    FFontChars->setVisible(true);
    if (FFontChars->isFloating() && !FFontChars->isVisible()) FFontChars->setFloating(false);

    FStartSettings = std::make_unique<TToolBarItems>(ReadToolBarItems(ini));
    const TToolBarItems& s = *FStartSettings;
    ApplyWindowBounds(s);
    if (s.WindowState == 2)
        setWindowState(Qt::WindowMaximized);
    else if (s.WindowState == 1)
        setWindowState(Qt::WindowMinimized);
    FColorScheme->setCurrentIndex(s.ColorScheme);
    ApplyPreviewColorScheme(s.ColorScheme);
    SetQuickHelpVisible(s.QuickHelpVisible);
    FGridSize->setValue(s.GridSize);
    Action("actShowGrid")->setChecked(s.GridVisible);
    FRecentFiles->Load(ini);
    // The Text Preview's own text stays for the next start; a project's sample is made anew.
    if (auto* line = findChild<QLineEdit*>("edtTextPreview"))
        line->setText(ini.value("TextPreview/Text").toString());
    if (auto* scale = findChild<QSpinBox*>("edtTextPreviewScale"))
        scale->setValue(std::clamp(ini.value("TextPreview/Scale", 1).toInt(), 1, 8));
}

void TfrmMain::SaveSettings() {
    if (FSettingsWritten) return;
    FSettingsWritten = true;
    TToolBarItems s;
    s.Left = x();
    s.Top = y();
    s.Width = width();
    s.Height = height();
    s.WindowState = isMinimized() ? 1 : isMaximized() ? 2 : 0;
    s.ColorScheme = FColorScheme->currentIndex();
    s.QuickHelpVisible = FQuickHelp->isVisibleTo(this);
    s.GridVisible = Action("actShowGrid")->isChecked();
    s.GridSize = ChosenGridSize(*this);
    s.DrawTool = ChosenDrawTool(*this);
    s.GuidesVisible = Action("actShowGuides")->isChecked();
    const auto failure = WriteSettingsFile(
        FIniPath,
        [this](QSettings& ini) {
            ini.remove("ToolBarItems"); // it goes in front, in its own order
            SaveToolBarPositions(ini, *this);
            FRecentFiles->Save(ini);
            if (auto* line = findChild<QLineEdit*>("edtTextPreview")) ini.setValue("TextPreview/Text", line->text());
            if (auto* scale = findChild<QSpinBox*>("edtTextPreviewScale"))
                ini.setValue("TextPreview/Scale", scale->value());
        },
        ToolBarItemsSection(s));
    if (failure) FPrompter.Error(*failure);
}

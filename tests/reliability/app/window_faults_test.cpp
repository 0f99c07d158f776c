// The window's files under faults. Dotwright.ini: writing it where that must fail is reported
// with the reason and keeps the old file; a file of random bytes reads as the defaults and is
// replaced by a sound one when the window closes. The project file saved by "Save Font", the
// source files the exports save, and hostile files opened by "Open Font".

#include "../fault_places.h"
#include "../hostile_fonts.h"

#include "app/main_window.h"
#include "app/project_commands.h"
#include "app/scripted_prompter.h"
#include "app/settings_writer.h"
#include "dialogs/export_services.h"
#include "model/new_font.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QSpinBox>
#include <QToolBar>

#include <gtest/gtest.h>

#include <random>

using namespace dwtest;

namespace {

QString Q(const fs::path& p) { return QString::fromLocal8Bit(p.c_str()); }

std::string WriteSettings(const fs::path& target) {
    const auto failure = WriteSettingsFile(Q(target), [](QSettings& ini) {
        ini.setValue("ToolBarItems/EditorGrid_Size", 20);
    });
    return failure ? failure->toStdString() : std::string();
}

} // namespace

TEST(SettingsFaults, WriterAtEveryFaultPlace) {
    ExpectWriteSucceeds(WriteSettings);
    ExpectEveryWriteFails(WriteSettings);
}

TEST(SettingsFaults, ClosingWindowReportsAFailedWrite) {
    Scratch s;
    const fs::path ini = s.path / "Dotwright.ini";
    fs::create_directory(ini);
    ScriptedPrompter prompt;
    {
        TfrmMain frm(prompt, Q(ini));
        frm.show();
        EXPECT_TRUE(frm.close());
        // Reported as it closes, while the window can still carry the box; not again as it goes.
        EXPECT_EQ(prompt.Log.size(), 1u);
    }
    ASSERT_EQ(prompt.Log.size(), 1u);
    EXPECT_EQ(prompt.Log[0].Kind, "error");
    EXPECT_NE(prompt.Log[0].Text.toStdString().find(Reason(EISDIR)), std::string::npos)
        << prompt.Log[0].Text.toStdString();
    EXPECT_TRUE(fs::is_directory(ini));
}

TEST(SettingsFaults, RandomBytesReadAsDefaultsAndAreReplaced) {
    std::mt19937 random(9);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        Scratch s;
        const fs::path ini = s.path / "Dotwright.ini";
        std::string junk(std::size_t(random() % 4096), '\0');
        for (char& c : junk) c = char(random());
        // Some rounds hide the junk under the right section name or in the window's saved layout.
        if (round % 3 == 1) junk = "[ToolBarItems]\n" + junk;
        if (round % 3 == 2) junk = "[TBX_frmMain]\nState=@ByteArray(" + junk + ")\n";
        WriteBytes(ini, junk);
        ScriptedPrompter prompt;
        {
            TfrmMain frm(prompt, Q(ini));
            EXPECT_EQ(frm.edtGridSize()->value(), 15);
            EXPECT_TRUE(frm.Action("actShowGrid")->isChecked());
            EXPECT_GE(frm.cbPreviewColorScheme()->currentIndex(), 0);
            frm.edtGridSize()->setValue(23);
        }
        EXPECT_TRUE(prompt.Log.empty());
        // What the window wrote reads back.
        ScriptedPrompter again;
        TfrmMain frm(again, Q(ini));
        EXPECT_EQ(frm.edtGridSize()->value(), 23);
        EXPECT_EQ(Listing(s.path), std::set<std::string>{"Dotwright.ini"});
    }
}

// "Save Font" in the window: the error box holds the command's words and the reason, and the
// project stays modified under its old name.
TEST(WindowSaveFaults, SaveFontAtEveryFaultPlace) {
    Scratch s;
    const fs::path source = s.path / "source.lcd";
    ASSERT_EQ(dw::CreateBlankFont(dw::TNewFontParams{})->SaveToFile(source.string()), std::nullopt);
    const Writer write = [&](const fs::path& target) {
        ScriptedPrompter prompt;
        TfrmMain frm(prompt, Q(s.path / "Dotwright.ini"));
        EXPECT_TRUE(OpenFontProjectFile(frm.Context(), Q(source)));
        frm.Document().SetModified(true);
        prompt.FileNames = {Q(target)};
        frm.Action("actSaveFontProject")->trigger();
        for (const auto& shown : prompt.Log) {
            if (shown.Kind != "error") continue;
            EXPECT_TRUE(shown.Text.startsWith("Error saving font\r\n")) << shown.Text.toStdString();
            EXPECT_TRUE(frm.Document().Modified());
            EXPECT_EQ(frm.CurrentFont()->FileName, source.string());
            return shown.Text.toStdString();
        }
        EXPECT_FALSE(frm.Document().Modified());
        return std::string();
    };
    ExpectWriteSucceeds(write, "font.lcd");
    ExpectEveryWriteFails(write, "font.lcd");
}

// "Open Font" on hostile files: the window shows an error that names the file or opens the
// project; a file that fails before its characters leaves the open project in place, and
// whatever was opened can be edited, saved and reopened.
TEST(WindowOpenFaults, HostileFilesNeverCostTheOpenProject) {
    Scratch s;
    std::vector<std::pair<std::string, std::string>> files;
    const auto cuts = Tenths(MixedProjectText());
    for (std::size_t i = 0; i < cuts.size(); ++i) files.emplace_back("cut" + std::to_string(i) + ".lcd", cuts[i]);
    files.emplace_back("large.lcd", dw::FontToText(*LargeCharsFont()));
    files.emplace_back("deep.lcd", DeeplyNestedText());
    const fs::path previous = s.path / "previous.lcd";
    ASSERT_EQ(PatternFont(65, 70, 4, 4)->SaveToFile(previous.string()), std::nullopt);

    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        const fs::path file = s.path / name;
        WriteBytes(file, bytes);
        ScriptedPrompter prompt;
        TfrmMain frm(prompt, Q(s.path / "Dotwright.ini"));
        ASSERT_TRUE(OpenFontProjectFile(frm.Context(), Q(previous)));
        const bool opened = OpenFontProjectFile(frm.Context(), Q(file));
        ASSERT_TRUE(frm.CurrentFont());
        if (!opened) {
            ASSERT_FALSE(prompt.Log.empty());
            EXPECT_EQ(prompt.Log.back().Kind, "error");
            EXPECT_TRUE(prompt.Log.back().Text.contains(Q(file))) << prompt.Log.back().Text.toStdString();
            // Either the open project stayed, or what was read of the new one is shown.
            const std::string shown = frm.CurrentFont()->FileName;
            EXPECT_TRUE(shown == previous.string() || shown == file.string()) << shown;
        }
        dw::TGLCDFont& font = *frm.CurrentFont();
        // Edit the first character, save it back and the whole project, and read it again.
        if (font.CharCount() > 0) {
            frm.Document().EditCode(font.RangeFrom);
            frm.Document().Editor().SetCellValue(0, 0, dw::clBlack);
            frm.Document().Editor().Modified = true;
            frm.Action("actSaveModifiedChar")->trigger();
        }
        const fs::path again = s.path / ("again-" + name);
        const auto failure = font.SaveToFile(again.string());
        ASSERT_FALSE(failure) << failure->Line();
        dw::TGLCDFont back;
        back.LoadFromFile(again.string());
        EXPECT_EQ(dw::FontToText(back), dw::FontToText(font));
    }
}

// "Open Font" on a named pipe or a loop of links: refused at once with the reason, and the open
// project stays (an alarm ends a window that would wait on the pipe instead).
TEST(WindowOpenFaults, InputsThatAreNoFilesAreRefused) {
    Scratch s;
    const fs::path previous = s.path / "previous.lcd";
    ASSERT_EQ(PatternFont(65, 70, 4, 4)->SaveToFile(previous.string()), std::nullopt);
    const fs::path fifo = s.path / "pipe.lcd";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink(s.path / "loop2.lcd", s.path / "loop1.lcd");
    fs::create_symlink(s.path / "loop1.lcd", s.path / "loop2.lcd");
    ::alarm(60);
    for (const auto& [file, reason] : {std::pair{fifo, std::string("it is a named pipe, not a file")},
                                       {s.path / "loop1.lcd", Reason(ELOOP)}}) {
        SCOPED_TRACE(file.string());
        ScriptedPrompter prompt;
        TfrmMain frm(prompt, Q(s.path / "Dotwright.ini"));
        ASSERT_TRUE(OpenFontProjectFile(frm.Context(), Q(previous)));
        EXPECT_FALSE(OpenFontProjectFile(frm.Context(), Q(file)));
        ASSERT_EQ(prompt.Log.size(), 1u);
        EXPECT_EQ(prompt.Log[0].Kind, "error");
        EXPECT_EQ(prompt.Log[0].Text.toStdString(),
                  "Cannot read font project " + file.string() + ": cannot read it: " + reason);
        EXPECT_EQ(frm.CurrentFont()->FileName, previous.string());
    }
    ::alarm(0);
}

// The export dialogs' "Save to file" (and the Swordfish and Proton file commands) share one
// writer: its error box holds "Error Saving file NAME." and the reason.
TEST(WindowSaveFaults, ExportTextAtEveryFaultPlace) {
    const Writer write = [](const fs::path& target) {
        QStringList shown;
        TExportDialogServices services;
        services.ShowError = [&shown](const QString& text) { shown << text; };
        services.AskYesNo = [](const QString&) { return true; };
        const bool saved = SaveExportText(services, Q(target), ".c", "const unsigned short f[] = {\r\n};\r\n");
        EXPECT_EQ(saved, shown.isEmpty());
        if (saved) return std::string();
        EXPECT_TRUE(shown.front().startsWith("Error Saving file " + Q(target) + ".\r\n")) << shown.front().toStdString();
        return shown.front().toStdString();
    };
    ExpectWriteSucceeds(write, "font.c");
    ExpectEveryWriteFails(write, "font.c");
}

// The window's saved layout, damaged byte by byte, restores what it can and nothing worse.
TEST(SettingsFaults, DamagedWindowLayoutIsSurvived) {
    Scratch s;
    const QString ini = Q(s.path / "Dotwright.ini");
    QByteArray state;
    {
        ScriptedPrompter prompt;
        TfrmMain frm(prompt, ini);
        frm.findChild<QToolBar*>("tbFont")->hide();
        state = frm.saveState();
    }
    {
        // A sound layout is restored: with its own key gone, only the layout hides the toolbar.
        QSettings settings(ini, QSettings::IniFormat);
        settings.remove("TBX_tbFont");
    }
    {
        ScriptedPrompter prompt;
        TfrmMain frm(prompt, ini);
        EXPECT_FALSE(frm.findChild<QToolBar*>("tbFont")->isVisibleTo(&frm));
    }
    std::mt19937 random(3);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        QByteArray damaged = state;
        for (int k = 0; k < 1 + round % 4; ++k) damaged[qsizetype(random() % damaged.size())] = char(random());
        {
            QSettings settings(ini, QSettings::IniFormat);
            settings.setValue("TBX_frmMain/State", damaged);
        }
        ScriptedPrompter prompt;
        TfrmMain frm(prompt, ini);
        frm.show();
        EXPECT_TRUE(frm.Action("actShowGrid")->isChecked());
    }
}

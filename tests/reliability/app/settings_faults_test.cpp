// Dotwright.ini under faults: writing it where that must fail is reported with the reason and
// keeps the old file; a file of random bytes reads as the defaults and is replaced by a sound
// one when the window closes.

#include "../fault_places.h"

#include "app/main_window.h"
#include "app/scripted_prompter.h"
#include "app/settings_writer.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QSpinBox>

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
    { TfrmMain frm(prompt, Q(ini)); }
    ASSERT_EQ(prompt.Log.size(), 1u);
    EXPECT_EQ(prompt.Log[0].Kind, "error");
    EXPECT_NE(prompt.Log[0].Text.toStdString().find(Reason(EISDIR)), std::string::npos)
        << prompt.Log[0].Text.toStdString();
    EXPECT_TRUE(fs::is_directory(ini));
}

TEST(SettingsFaults, RandomBytesReadAsDefaultsAndAreReplaced) {
    std::mt19937 random(9);
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        Scratch s;
        const fs::path ini = s.path / "Dotwright.ini";
        std::string junk(std::size_t(random() % 4096), '\0');
        for (char& c : junk) c = char(random());
        // Half of the rounds hide the junk under the right section name.
        if (round % 2) junk = "[ToolBarItems]\n" + junk;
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

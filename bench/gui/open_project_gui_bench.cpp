// Opening a project in the window, offscreen, until the character list is filled and painted:
//   open_project_gui_bench FILE.lcd [REPEATS]
// prints one line per open, "open FILE: N ms", timed from the command to the painted list.

#include "app/global_settings.h"
#include "app/main_window.h"
#include "app/project_commands.h"
#include "app/scripted_prompter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: open_project_gui_bench FILE.lcd [REPEATS]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settings; // the user's own settings stay untouched
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QApplication app(argc, argv);
    ScriptedPrompter prompt;
    TfrmMain frm(prompt, IniFileName());
    frm.show();
    QApplication::processEvents();
    const int repeats = argc > 2 ? std::atoi(argv[2]) : 1;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!OpenFontProjectFile(frm.Context(), QString::fromLocal8Bit(argv[1]))) {
            std::fprintf(stderr, "cannot open %s\n", argv[1]);
            return 1;
        }
        frm.repaint(); // the list as the user first sees it
        QApplication::processEvents();
        std::printf("open %s: %.1f ms\n", argv[1], double(timer.nsecsElapsed()) / 1e6);
    }
    return 0;
}

// Times what a user waits for in the export dialogs on a big font: one keystroke in the name
// box until the new text is in the view, and one language tab switch. Run offscreen:
//   QT_QPA_PLATFORM=offscreen export_dialog_timing BIG.lcd [REPEATS]
// Prints one line per dialog and job: "DIALOG JOB wall_median_ms wall_min_ms cpu_median_ms".

#include "dialogs/kelvora_export_dialog.h"
#include "dialogs/tft_export_dialog.h"
#include "model/font_model.h"
#include "widgets/source_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct TTimes {
    double WallMedian, WallMin, CpuMedian;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Runs job `repeats` times after one warm-up: the median and smallest wall time, and the
// median processor time (what a loaded machine disturbs least), in ms.
TTimes Time(int repeats, const std::function<void()>& job) {
    job();
    std::vector<double> wall, cpu;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer clock;
        const double c0 = CpuMs();
        clock.start();
        job();
        wall.push_back(double(clock.nsecsElapsed()) / 1e6);
        cpu.push_back(CpuMs() - c0);
    }
    return {Median(wall), *std::min_element(wall.begin(), wall.end()), Median(cpu)};
}

void Report(const char* dialog, const char* job, TTimes t) {
    std::printf("%s %s %.1f %.1f %.1f\n", dialog, job, t.WallMedian, t.WallMin, t.CpuMedian);
    std::fflush(stdout);
}

void Measure(const char* label, TKelvoraExportBase& dlg, const dw::TGLCDFont& font, int repeats) {
    TExportDialogServices services;
    dlg.Open(font);
    dlg.show();
    QApplication::processEvents();
    auto* name = dlg.findChild<QLineEdit*>("edtFontName");
    auto* tabs = dlg.findChild<QTabBar*>("tbLanguages");
    // A key goes in, the typing pause passes, the text is rebuilt and painted: the pause itself
    // is idle waiting, so it is reported apart from the work.
    Report(label, "keystroke", Time(repeats, [&] {
        QTest::keyClick(name, Qt::Key_A);
        dlg.FlushRefresh();
        dlg.SynEditSrc()->repaint();
    }));
    Report(label, "keystroke_event_only", Time(repeats, [&] {
        QTest::keyClick(name, Qt::Key_B);
        QApplication::processEvents();
    }));
    dlg.FlushRefresh();
    // The two halves of a refresh: building the text (the core's work) and showing it.
    std::string text;
    Report(label, "build_text", Time(repeats, [&] { text = dlg.BuildCurrentText(); }));
    Report(label, "show_text", Time(repeats, [&] { dlg.SynEditSrc()->SetSourceText(text); }));
    int tab = 0;
    Report(label, "tab_switch", Time(repeats, [&] {
        tab = (tab + 1) % 3;
        tabs->setCurrentIndex(tab);
        dlg.SynEditSrc()->repaint();
    }));
    std::printf("%s text_bytes %zu 0 0\n", label, dlg.SynEditSrc()->SourceText().size());
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: export_dialog_timing BIG.lcd [REPEATS]\n");
        return 2;
    }
    const int repeats = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    dw::TGLCDFont font;
    font.LoadFromFile(argv[1]);
    std::printf("typing pause_ms %d 0 0\n", TKelvoraExportBase::kTypingPauseMs);
    {
        TfrmKelvoraExport glcd{TExportDialogServices{}};
        Measure("glcd_dialog", glcd, font, repeats);
    }
    {
        TfrmMicrochipExport tft{TExportDialogServices{}};
        Measure("tft_dialog", tft, font, repeats);
    }
    return 0;
}

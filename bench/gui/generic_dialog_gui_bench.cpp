// Times the generic export dialog as its user meets it on a big font, for one target: opening it
// until it is painted and idle, and until the export's text is shown; then keystrokes in Font
// Name, each until the new text is shown, with the longest spell in which the window did not
// answer (one pass of its event loop: key, typing pause, refresh start, the text put in and
// painted). Run under X (xvfb-run, QT_QPA_PLATFORM=xcb) or offscreen:
//   generic_dialog_gui_bench BIG.lcd TARGET [KEYS]
// Prints "JOB median_ms max_ms" lines.

#include "dialogs/generic_export_dialog.h"
#include "model/font_model.h"
#include "widgets/source_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double Ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// Runs the event loop until the dialog has no export running and nothing is pending; answers the
// longest single pass (the longest the window was deaf).
double RunUntilIdle(TfrmGenericExport& dlg) {
    double longest = 0;
    for (int quiet = 0; quiet < 3;) {
        QElapsedTimer pass;
        pass.start();
        QApplication::processEvents(QEventLoop::AllEvents);
        longest = std::max(longest, Ms(pass));
        // The typing pause and a running export keep it waiting; three quiet passes end it.
        if (dlg.Busy() || dlg.RefreshPending()) quiet = 0;
        else ++quiet;
        QThread::usleep(500);
    }
    return longest;
}

void Key(QWidget* w, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: generic_dialog_gui_bench BIG.lcd TARGET [KEYS]\n");
        return 2;
    }
    const int keys = argc > 3 ? std::max(1, std::atoi(argv[3])) : 7;
    dw::TGLCDFont font;
    font.LoadFromFile(argv[1]);

    TfrmGenericExport dlg{TExportDialogServices{}, nullptr};
    QElapsedTimer open;
    open.start();
    dlg.Open(font, argv[2]);
    dlg.show();
    dlg.repaint();
    QApplication::processEvents();
    const double painted = Ms(open);
    const double openDeaf = RunUntilIdle(dlg);
    // The typing pause is not part of the export: it waits for the next key.
    const double shown = Ms(open);
    std::printf("open_painted %.1f %.1f\nopen_text_shown %.1f %.1f\nopen_longest_deaf %.1f %.1f\n", painted, painted,
                shown, shown, openDeaf, openDeaf);
    if (!dlg.Problem().isEmpty()) std::fprintf(stderr, "refused: %s\n", qPrintable(dlg.Problem()));

    auto* name = dlg.findChild<QLineEdit*>("edtFontName");
    name->setFocus();
    name->end(false);
    std::vector<double> toText, deaf;
    for (int i = 0; i < keys; ++i) {
        QElapsedTimer key;
        key.start();
        Key(name, Qt::Key_A, "a");
        const double handled = Ms(key);
        deaf.push_back(std::max(handled, RunUntilIdle(dlg)));
        toText.push_back(Ms(key));
    }
    std::printf("keystroke_longest_deaf %.1f %.1f\nkeystroke_text_shown %.1f %.1f\n", Median(deaf),
                *std::max_element(deaf.begin(), deaf.end()), Median(toText),
                *std::max_element(toText.begin(), toText.end()));
    std::printf("text_bytes %zu 0\n", dlg.Bytes().size());
    return 0;
}

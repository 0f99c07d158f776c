// Walks every export dialog through the real window, boxes and file chooser under Xvfb, as a
// person would, and saves a picture of each step:
//   xvfb-run -a -s "-screen 0 1280x900x24" build/test/tests/export_dialogs/dotwright_export_screenshots OUTDIR
// It prints what it checked (clipboard, written files) and exits non-zero when one check fails.

#include "app/global_settings.h"
#include "app/main_window.h"
#include "app/qt_prompter.h"
#include "model/new_font.h"
#include "model/system_font_import.h"
#include "platform/qt_font_rasterizer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>
#include <QAbstractSpinBox>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <Qsci/qsciscintilla.h>

#include <cstdio>
#include <deque>
#include <functional>

namespace {

// The real prompter, except that the project to open comes from a queue.
class DrivenPrompter : public QtPrompter {
public:
    std::deque<QString> Opens;
    // Hands out the queued paths in order. With none left it returns an empty name, which is also
    // what Qt's own chooser gives when it is cancelled.
    QString OpenFileName(const QString&) override {
        if (Opens.empty()) return {};
        const QString f = Opens.front();
        Opens.pop_front();
        return f;
    }
};

// Set in main() before the first Shot(), which writes its pictures there.
QString OutDir;
int Failures = 0;

// A failed check is counted and the walk goes on, so callers that need the checked pointer must
// return by themselves. The count decides the exit code.
void Check(bool ok, const char* what) {
    std::printf("%s: %s\n", ok ? "ok  " : "FAIL", what);
    if (!ok) ++Failures;
}

void Shot(QWidget* w, const char* name) {
    // Lets pending layout and paint events run first, so the picture shows the effect of the
    // clicks and keys just sent.
    QApplication::processEvents();
    w->grab().save(OutDir + "/" + name + ".png");
    std::printf("shot %s (%dx%d)\n", name, w->width(), w->height());
}

// Runs step on the modal widget that is up after the current event has been handled.
void OnModal(std::function<void(QWidget*)> step, int delay = 400) {
    // Must be called before the action that opens the window: that call blocks in the window's own
    // event loop, and the timer fires inside it. The step is copied into the timer because it runs
    // after this function has returned.
    QTimer::singleShot(delay, [step] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) {
            Check(false, "a modal window is up");
            return;
        }
        step(w);
    });
}

QAbstractButton* ButtonNamed(QWidget* w, const char* name) { return w->findChild<QAbstractButton*>(name); }

// Types name into the file chooser and accepts it.
void AnswerFileDialog(const QString& name, const char* shot = nullptr) {
    OnModal([name, shot](QWidget* w) {
        // Gives null when another kind of window is on top, which is then reported instead of
        // being typed into.
        auto* fd = qobject_cast<QFileDialog*>(w);
        Check(fd != nullptr, "the save chooser is up");
        if (!fd) return;
        if (shot) Shot(fd, shot);
        // The object name of the name box in Qt's own file dialog.
        auto* edit = fd->findChild<QLineEdit*>("fileNameEdit");
        Check(edit != nullptr, "the chooser has its name box");
        // Rejecting closes the chooser; left open, it would block the click that opened it for
        // good.
        if (!edit) return fd->reject();
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
    });
}

// delay: later than a chooser answered before the box comes up.
void CloseBox(const char* shot, QString* text = nullptr, int delay = 400) {
    // The text pointer is written when the timer fires, so the string must live until then. In
    // GlcdDialog it does, since the click on Save returns after the box has closed.
    OnModal(
        [shot, text](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        Check(box != nullptr, "a message box is up");
        if (!box) return;
        if (text) *text = box->text();
        Shot(box, shot);
        box->accept();
        },
        delay);
}

QString Read(const QString& path) {
    // Reads one character per byte and keeps the line ends. A file that cannot be opened gives an
    // empty string, so the checks against expected text fail.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

void GlcdDialog(const QString& dir) {
    // Nothing happens yet: the step waits for the dialog that main() opens next.
    OnModal([dir](QWidget* w) {
        Shot(w, "glcd_export_dialog");
        auto* src = w->findChild<QsciScintilla*>("SynEditSrc");
        ButtonNamed(w, "btnCopyToClipboard")->click();
        // The second condition matters because an empty clipboard would equal an empty view.
        Check(QApplication::clipboard()->text() == src->text() && !src->text().isEmpty(),
              "Copy puts the whole text on the clipboard");
        auto* tabs = w->findChild<QTabBar*>("tbLanguages");
        tabs->setCurrentIndex(1);
        ButtonNamed(w, "chkAddModuleDecl")->click();
        QTest::keyClicks(w->findChild<QLineEdit*>("edtModuleName"), "Fonts");
        Shot(w, "glcd_pascal_unit");
        // Armed before the click, which does not return until the chooser has closed; the file can
        // therefore be read right after it.
        AnswerFileDialog(dir + "/glcd", "save_chooser");
        ButtonNamed(w, "btnSave")->click();
        Check(Read(dir + "/glcd.kpas") == src->text(), "Save writes the shown text with .kpas");
        tabs->setCurrentIndex(2);
        Shot(w, "glcd_c");
        // A save into a folder that takes no files reports and keeps the dialog.
        AnswerFileDialog("/proc/out.c");
        QString error;
        // Both timers start at about the same moment. The chooser is answered after 400 ms and the
        // box is looked for at 1000; with equal delays the second step would find the chooser
        // still up.
        CloseBox("save_error", &error, 1000);
        ButtonNamed(w, "btnSave")->click();
        Check(error.startsWith("Error Saving file /proc/out.c."), "a failed save is reported");
        Check(w->isVisible(), "the dialog stays open after a failed save");
        // Ends the dialog, so that trigger() in main() returns and the walk can go on.
        ButtonNamed(w, "btnCancel")->click();
    });
}

void SimpleShot(const char* name) {
    OnModal([name](QWidget* w) {
        Shot(w, name);
        static_cast<QDialog*>(w)->reject();
    });
}

void SwordfishDialog(const QString& dir) {
    OnModal([dir](QWidget* w) {
        Shot(w, "swordfish_dialog");
        auto* name = w->findChild<QLineEdit*>("edtFontName");
        const QString typed = name->text();
        name->clear();
        // With the name cleared, Save brings up a message box instead of the chooser, so this is
        // the step that must be waiting.
        CloseBox("swordfish_no_name");
        ButtonNamed(w, "btnSave")->click();
        Check(w->isVisible(), "an empty name keeps the dialog open");
        name->setText(typed);
        AnswerFileDialog(dir + "/sword");
        ButtonNamed(w, "btnSave")->click();
    });
}

void ProtonDialog(const QString& dir) {
    OnModal([dir](QWidget* w) {
        Shot(w, "proton_dialog");
        AnswerFileDialog(dir + "/proton", "proton_chooser");
        // No Cancel follows: after a save that worked the dialog has to close by itself, or
        // trigger() in main() would not return.
        ButtonNamed(w, "btnSave")->click();
    });
}

void CustomDialog() {
    CloseBox("custom_warning");
    // The warning comes up first and is closed at 400 ms, so at 900 ms the dialog behind it is the
    // active one.
    QTimer::singleShot(900, [] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return Check(false, "the custom dialog is up");
        Shot(w, "custom_dialog");
        ButtonNamed(w, "rbDataSize32Bits")->click();
        auto* sample = w->findChild<QAbstractSpinBox*>("edtSampleData");
        sample->selectAll();
        // The largest value 32 bits can hold, 2 to the 32nd minus 1. It is typed after the 32 bit
        // size has been chosen, over the selected old value.
        QTest::keyClicks(sample, "4294967295");
        w->findChild<QComboBox*>("cbRadix")->setCurrentText("Binary");
        Shot(w, "custom_32_bits");
        w->findChild<QTabWidget*>("pgCtrl")->setCurrentIndex(1);
        Shot(w, "custom_sources");
        static_cast<QDialog*>(w)->reject();
    });
}

std::unique_ptr<dw::TGLCDFont> ImportedFont() {
    dw::TNewFontParams p;
    p.Name = "DejaVu Sans";
    auto font = dw::CreateBlankFont(p);
    dwplatform::QtFontRasterizer raster;
    dw::ImportSystemFont(*font, raster, "DejaVu Sans", 9, {}, 32, 127);
    // The name is set after the import as well, because the check on the Swordfish file expects a
    // module name made from it.
    font->FontName = "DejaVu Sans";
    return font;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Output goes out unbuffered, so the last lines are there even if a step crashes or hangs.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (argc < 2) return 2;
    OutDir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(OutDir);
    QTemporaryDir dir;
    // Set before IniFileName() is called, so that a lookup of the configuration folder finds the
    // temporary one and not the user's.
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    // A fixed style keeps the pictures independent of the desktop theme.
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setFont(QFont(UIFontName()));

    const QString graphic = dir.filePath("graphic.lcd");
    const QString alpha = dir.filePath("alpha.lcd");
    // SaveToFile returns something that tests true on failure.
    if (ImportedFont()->SaveToFile(graphic.toStdString())) return 1;
    auto chars = dw::CreateBlankFont(dw::HD44780FontParams());
    if (chars->SaveToFile(alpha.toStdString())) return 1;

    DrivenPrompter prompt;
    TfrmMain frm(prompt, IniFileName());
    // The window takes the prompter in its constructor, so the prompter can learn its parent only
    // afterwards.
    prompt.SetParent(&frm);
    frm.show();
    prompt.Opens = {graphic};
    frm.Action("actOpenFontProject")->trigger();

    const QString out = dir.path();
    // The pattern from here on: the helper arms its timers, then trigger() opens the dialog and
    // returns when the step has closed it. Swapping the two lines would leave the dialog without
    // an answer.
    GlcdDialog(out);
    frm.Action("actExportKelvora")->trigger();
    SimpleShot("tft_export_dialog");
    frm.Action("actExportMicrochip")->trigger();
    SwordfishDialog(out);
    frm.Action("actExportSWFToFile")->trigger();
    // "DejaVu Sans" becomes "DejaVu_Sans", and "Font" is appended to form the module name.
    Check(Read(out + "/sword.bas").startsWith("Module DejaVu_SansFont\r\n"), "the Swordfish file is written with .bas");
    ProtonDialog(out);
    frm.Action("actExportProtonToFile")->trigger();
    Check(Read(out + "/proton.fnt").startsWith("'Font Generated by"), "the Proton file is written with .fnt");
    CustomDialog();
    frm.Action("actExportCustom")->trigger();

    prompt.Opens = {alpha};
    frm.Action("actOpenFontProject")->trigger();
    OnModal([](QWidget* w) {
        ButtonNamed(w, "chkAddInitRoutines")->click();
        Shot(w, "hd44780_export_dialog");
        auto* src = w->findChild<QsciScintilla*>("SynEditSrc");
        std::printf("first line %d, bar %d of %d..%d\n", src->firstVisibleLine(), src->verticalScrollBar()->value(),
                    src->verticalScrollBar()->minimum(), src->verticalScrollBar()->maximum());
        // A second picture half a second later shows the view after any delayed refresh. With w as
        // context the timer is dropped if the dialog is gone by then.
        QTimer::singleShot(500, w, [w] {
            Shot(w, "hd44780_later");
            static_cast<QDialog*>(w)->reject();
        });
    });
    frm.Action("actExportKelvora")->trigger();
    Shot(&frm, "main_window_after");
    std::printf("%d failure(s)\n", Failures);
    return Failures == 0 ? 0 : 1;
}

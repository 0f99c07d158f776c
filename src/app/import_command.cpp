// "Import An Existing System Font": a new project rasterized from an installed font.

#include "app/batch_commands.h"

#include "app/import_support.h"
#include "app/main_window.h"
#include "dialogs/import_dialog.h"
#include "model/system_font_import.h"
#include "platform/font_backend.h"
#include "platform/qt_font_rasterizer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QProgressBar>

#include <memory>

namespace {

// The installed face a chosen font is shown with: the chooser also lists generic names such as
// "Sans Serif", which name no face of their own, and its sample draws them with this one. A face
// the system does not list (one remembered from an earlier choice, since removed) stays as it
// is, so that the import refuses it rather than draw another one.
QString InstalledFace(const QFont& font) {
    if (!QFontDatabase::families().contains(font.family(), Qt::CaseInsensitive)) return font.family();
    return QFontInfo(font).family();
}

// The window's font chooser, one for the whole run, so it proposes the last choice next time:
// its "font" property, at first the system's user-interface face at 8 points, regular.
class TFontChooser : public QObject {
public:
    explicit TFontChooser(QObject* parent) : QObject(parent) {
        setObjectName("dlgFont");
        QFont initial = QApplication::font();
        initial.setPointSize(8);
        initial.setBold(false);
        initial.setItalic(false);
        // The user-interface font may be a generic alias ("Sans Serif") or a face this system
        // lacks and replaces; the chooser proposes the installed face the window shows, so that
        // accepting the proposal can be drawn, under that face's own name for its regular style
        // (e.g. "Book"): given none it knows, the chooser would select the face's first style,
        // which may be an oblique one.
        const QFontInfo shown(initial);
        initial.setFamily(shown.family());
        initial.setStyleName(shown.styleName());
        SetFont(initial);
    }
    QFont Font() const { return property("font").value<QFont>(); }
    void SetFont(const QFont& font) { setProperty("font", font); }
};

void ImportFont(TfrmMain& frm, TFontChooser& chooser) {
    if (frm.AskSaveChanges() == mrCancel) return;
    QFont chosen = chooser.Font();
    if (!frm.Prompt().ChooseFont(chosen)) return;
    chooser.SetFont(chosen);
    const QString face = InstalledFace(chosen);
    TfrmImportFont dlg([&frm](const QString& e) { frm.Prompt().Error(e); }, &frm);
    dlg.SetFontName(face);
    if (frm.Prompt().RunDialog(dlg) != QDialog::Accepted) return;

    TBusyScope busy(frm);
    // The old project stays until the new one is complete: a failure leaves it as it was.
    auto font = std::make_unique<dw::TGLCDFont>(dlg.FontName().toLatin1().toStdString());
    const int from = dlg.RangeFrom(), to = dlg.RangeTo();
    {
        QProgressBar* bar = frm.progressStatus();
        const TProgressShown shown(bar);
        // The import reports code * 100 / CharCount; over these limits the bar runs from empty
        // to full in each pass.
        const int count = std::max(1, to - from + 1);
        bar->setRange(int(from * 100LL / count), int(to * 100LL / count));
        QElapsedTimer sinceRepaint;
        sinceRepaint.start();
        dw::TFontStyles style;
        style.Bold = chosen.bold();
        style.Italic = chosen.italic();
        style.Underline = chosen.underline();
        style.StrikeOut = chosen.strikeOut();
        // The chooser lists every face of a family by its style name, not only bold and italic.
        style.StyleName = chosen.styleName().toStdString();
        const auto rasterizer = dwplatform::MakeFontRasterizer(dwplatform::ScreenLogicalDpi());
        dw::ImportSystemFont(
            *font, *rasterizer, face.toStdString(), qRound(chosen.pointSizeF()), style, from, to,
            [bar](const std::string&, int value) { bar->setValue(value); }, // ShowImportProgress
            [&frm, &sinceRepaint] {
                if (sinceRepaint.elapsed() < 15) return;
                frm.ProcessEvents();
                sinceRepaint.restart();
            });
    }
    font->FontKind = 0;
    frm.ReplaceProject(std::move(font));
    // The new project is in place: it counts as a new graphic font even if a trim fails.
    const TNewProjectFinish finish(frm);
    // A range whose end is below its start gives nothing to trim.
    const dw::TOptimizeChoice trim = dlg.Choice();
    if (frm.CurrentFont()->CharCount() > 0 && (trim.ColsLeft || trim.ColsRight || trim.RowsTop || trim.RowsBottom))
        ReportRefusals(frm, RunTrims(frm, trim));
}

} // namespace

void InstallImportCommand(TfrmMain& frm) {
    auto* chooser = new TFontChooser(&frm);
    frm.OnTriggered("actNewFontImport", [&frm, chooser] { ImportFont(frm, *chooser); });
}

#include "app/import_commands.h"

#include "app/batch_commands.h"
#include "app/edit_questions.h"
#include "dialogs/file_system_names.h"
#include "dialogs/font_file_dialog.h"
#include "dialogs/import_dialog.h"
#include "editor/import_summary.h"
#include "model/system_font_import.h"
#include "platform/font_backend.h"
#include "platform/font_file_import.h"
#include "platform/import_source.h"
#include "platform/qt_font_rasterizer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QProgressBar>
#include <QRegularExpression>
#include <QWidget>

#include <memory>

namespace {

// Hides the progress bar when the import ends, also by a failure.
class TProgressShown {
public:
    explicit TProgressShown(QProgressBar* bar) : FBar(bar) { bar->show(); }
    ~TProgressShown() { FBar->hide(); }
    TProgressShown(const TProgressShown&) = delete;
    TProgressShown& operator=(const TProgressShown&) = delete;

private:
    QProgressBar* FBar;
};

// The import reports code * 100 / CharCount; over these limits the bar runs from empty to full
// in each pass.
void SetImportRange(QProgressBar* bar, int from, int to) {
    const int count = std::max(1, to - from + 1);
    bar->setRange(int(from * 100LL / count), int(to * 100LL / count));
}

// Lets the window repaint now and then during a long import.
std::function<void()> Yield(TCommandContext& c) {
    auto since = std::make_shared<QElapsedTimer>();
    since->start();
    return [&c, since] {
        if (since->elapsed() < 15) return;
        c.Window.ProcessEvents();
        since->restart();
    };
}

// The new project is in place: it counts as a new, modified graphic font, and the margins the
// dialog chose are trimmed (a range whose end is below its start gives nothing to trim).
void TakeImported(TCommandContext& c, std::unique_ptr<dw::TGLCDFont> font, const dw::TOptimizeChoice& trim) {
    font->FontKind = 0;
    c.Doc.NewProject(std::move(font));
    if (c.Doc.Font()->CharCount() > 0 && (trim.ColsLeft || trim.ColsRight || trim.RowsTop || trim.RowsBottom))
        if (const auto results = RunTrims(c, trim)) ReportRefusals(c, *results);
}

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

TFontChooser& Chooser(TCommandContext& c) {
    QWidget* window = c.Window.DialogParent();
    if (auto* chooser = window->findChild<TFontChooser*>("dlgFont", Qt::FindDirectChildrenOnly)) return *chooser;
    return *new TFontChooser(window);
}

// The file name patterns of the kinds of font file (the project file's own kind left out).
QStringList FontFilePatterns() {
    QStringList patterns;
    for (const dwplatform::TImportSource* s : dwplatform::ImportSources())
        for (const QString& p : QString::fromStdString(s->Patterns()).split(' ', Qt::SkipEmptyParts))
            if (p.compare(QLatin1String("*.lcd"), Qt::CaseInsensitive) != 0) patterns << p;
    return patterns;
}

} // namespace

void MakeFontChooser(QObject* window) { new TFontChooser(window); }

bool IsImportableFontFile(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    for (const QString& p : FontFilePatterns())
        if (QRegularExpression::fromWildcard(p, Qt::CaseInsensitive).match(name).hasMatch()) return true;
    return false;
}

std::string ImportFontFileHint() {
    QStringList kinds;
    for (const QString& p : FontFilePatterns()) {
        const QString kind = p.section('.', 1, 1).toUpper();
        if (!kind.isEmpty() && !kinds.contains(kind)) kinds << kind;
    }
    QString list = kinds.join(", ");
    if (kinds.size() > 1) list = kinds.mid(0, kinds.size() - 1).join(", ") + " or " + kinds.last();
    return "New font project from a " + list.toStdString() + " file";
}

void ImportSystemFont(TCommandContext& c) {
    if (AskSaveChanges(c) == mrCancel) return;
    TFontChooser& chooser = Chooser(c);
    QFont chosen = chooser.Font();
    if (!c.Prompt.ChooseFont(chosen)) return;
    chooser.SetFont(chosen);
    const QString face = InstalledFace(chosen);
    TfrmImportFont dlg([&c](const QString& e) { c.Prompt.Error(e); }, c.Window.DialogParent());
    dlg.SetFontName(face);
    if (c.Prompt.RunDialog(dlg) != QDialog::Accepted) return;

    TBusyScope busy(c);
    // The old project stays until the new one is complete: a failure leaves it as it was.
    auto font = std::make_unique<dw::TGLCDFont>(dlg.FontName().toLatin1().toStdString());
    const int from = dlg.RangeFrom(), to = dlg.RangeTo();
    {
        QProgressBar* bar = c.Window.ProgressBar();
        const TProgressShown shown(bar);
        SetImportRange(bar, from, to);
        dw::TFontStyles style;
        style.Bold = chosen.bold();
        style.Italic = chosen.italic();
        style.Underline = chosen.underline();
        style.StrikeOut = chosen.strikeOut();
        // The chooser lists every face of a family by its style name, not only bold and italic.
        style.StyleName = chosen.styleName().toStdString();
        const auto rasterizer = dwplatform::MakeFontRasterizer(dwplatform::ScreenLogicalDpi(), dlg.Bpp());
        dw::ImportSystemFont(
            *font, *rasterizer, face.toStdString(), qRound(chosen.pointSizeF()), style, from, to,
            [bar](const std::string&, int value) { bar->setValue(value); }, // ShowImportProgress
            Yield(c));
    }
    TakeImported(c, std::move(font), dlg.Choice());
}

namespace {

void ImportChosenFile(TCommandContext& c, const QString& path) {
    const std::string file = FileSystemName(path);
    // A file that cannot be read is refused here, before any question: the project stays.
    const dwplatform::TFontFileFacts facts = dwplatform::ProbeFontFile(file);
    TfrmImportFontFile dlg([&c](const QString& e) { c.Prompt.Error(e); }, c.Window.DialogParent());
    dlg.Describe(path, QString::fromLocal8Bit(facts.Family.c_str()), facts.Scalable, facts.Strikes, facts.FirstCode,
                 facts.LastCode);
    if (c.Prompt.RunDialog(dlg) != QDialog::Accepted) return;

    dwplatform::TFontFileImport imported;
    {
        TBusyScope busy(c);
        QProgressBar* bar = c.Window.ProgressBar();
        const TProgressShown shown(bar);
        SetImportRange(bar, dlg.RangeFrom(), dlg.RangeTo());
        dwplatform::TFontFileRequest request;
        request.Path = file;
        request.Range = {dlg.RangeFrom(), dlg.RangeTo()};
        if (facts.Scalable || facts.Strikes.size() > 1) request.Pixels = dlg.Pixels();
        if (dlg.Bpp() > 1) request.Bpp = dlg.Bpp();
        // The old project stays until the new one is complete: a failure leaves it as it was.
        imported = dwplatform::ImportFontFile(
            request, [bar](const std::string&, int value) { bar->setValue(value); }, Yield(c));
    }
    imported.Font->FontName = dlg.FontName().toLatin1().toStdString();
    // What the file gives, told before the open project is replaced; Cancel keeps the project.
    if (c.Prompt.Ask(QString::fromStdString(dw::ImportSummary(*imported.Font)), TButtons::OkCancel) != mrOk) return;
    TakeImported(c, std::move(imported.Font), dlg.Choice());
    if (!imported.Warnings.empty()) {
        QString text;
        for (const auto& w : imported.Warnings) text += (text.isEmpty() ? "" : "\r\n") + QString::fromLocal8Bit(w.c_str());
        c.Prompt.Warning(text);
    }
}

} // namespace

void ImportFontFile(TCommandContext& c) {
    if (!c.Idle() || AskSaveChanges(c) == mrCancel) return;
    const QString path = c.Prompt.OpenFileName(QString::fromStdString(dwplatform::FontFileFilter()));
    if (path.isEmpty()) return;
    ImportChosenFile(c, path);
}

void ImportFontFileNamed(TCommandContext& c, const QString& path) {
    if (!c.Idle() || AskSaveChanges(c) == mrCancel) return;
    ImportChosenFile(c, path);
}

#include "dialogs/generic_export_dialog.h"

#include "dialogs/dialog_support.h"
#include "dialogs/kelvora_export_base.h"
#include "export/chars_option.h"
#include "export/export_filters.h"
#include "export/export_registry.h"
#include "export/export_stop.h"
#include "export/library_export.h"
#include "export/utf8_text.h"
#include "widgets/decoded_preview.h"
#include "widgets/source_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabBar>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>

struct TfrmGenericExport::TJob {
    std::atomic<bool> Stop{false};
    std::string Key;
    std::mutex Lock;
    std::optional<TOutcome> Outcome; // set once the export is done, unless it was stopped
};

namespace {

QSpinBox* CodeBox(const char* name, QWidget* parent) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(0, dw::kMaxCode);
    return s;
}

QString Latin1(const std::string& s) { return QString::fromLatin1(s.c_str()); }

// Exports of more pixels than this run off the window's thread: below it an export and its
// check take a few milliseconds, which is less than handing the work over would cost the eye.
constexpr double kPixelsOnTheWindowsThread = 1 << 20;

bool LongExport(const dw::TGLCDFont& font, const dw::TExportRequest& r) {
    const int from = r.RangeFrom.value_or(font.RangeFrom), to = r.RangeTo.value_or(font.RangeTo);
    return double(std::max(0, to - from + 1)) * font.FontWidth() * font.FontHeight() > kPixelsOnTheWindowsThread;
}

// The export and the preview drawn with its decoded font; runs on either thread. TExportStopped
// goes through.
TfrmGenericExport::TOutcome MakeOutcome(const dw::TGLCDFont& font, const dw::TExportTarget& t,
                                        const dw::TExportRequest& r) {
    TfrmGenericExport::TOutcome o;
    try {
        auto exported = dw::ExportFont(font, t, r);
        if (!exported) {
            o.Note = exported.Failure().Line();
            return o;
        }
        dw::TExportResult& result = *exported;
        o.Bytes = std::move(result.Text);
        for (const auto& w : result.Warnings) o.Note += w + "\n";
        if (result.Decoded) {
            // The Characters box's text, else a pangram, drawn with the decoded export. The
            // export has read that text already, so neither refusal is met here.
            const auto chars = dw::RequestedChars(r);
            const auto codes = dw::DecodeUtf8(chars ? chars->value_or(dw::kPreviewPangram) : dw::kPreviewPangram);
            if (codes) o.Picture = dw::DrawDecoded(*result.Decoded, *codes, nullptr);
        }
    } catch (const dw::TExportStopped&) {
        throw;
    } catch (const std::exception& e) {
        o = {};
        o.Note = e.what();
    }
    return o;
}

} // namespace

TfrmGenericExport::TfrmGenericExport(TExportDialogServices services, QWidget* parent)
    : QDialog(parent), FServices(std::move(services)) {
    setObjectName("frmGenericExport");
    setWindowTitle("Export");
    ApplyUiFont(this, FServices.UiFontName);

    cbTarget = new QComboBox(this);
    cbTarget->setObjectName("cbTarget");
    edtFontName = Latin1LineEdit("edtFontName", this);
    edtRangeFrom = CodeBox("edtRangeFrom", this);
    edtRangeTo = CodeBox("edtRangeTo", this);
    // One form for the fixed rows and the target's own, so that their labels share a column.
    FFormBox = new QWidget(this);
    auto* formBox = new QVBoxLayout(FFormBox);
    formBox->setContentsMargins(0, 0, 0, 0);
    FForm = new QFormLayout;
    formBox->addLayout(FForm);
    formBox->addStretch(1);
    FForm->addRow("Target", cbTarget);
    FForm->addRow("Font Name", edtFontName);
    FForm->addRow("From Char ", edtRangeFrom);
    FForm->addRow("To Char ", edtRangeTo);
    FFixedRows = FForm->rowCount();

    tbLanguages = new QTabBar(this);
    tbLanguages->setObjectName("tbLanguages");
    // The tab bar keeps its room when a target has no languages, so nothing below it moves
    // when one that has them is chosen.
    tbLanguages->addTab("C");
    tbLanguages->setFixedHeight(tbLanguages->sizeHint().height());
    tbLanguages->removeTab(0);
    QSizePolicy keep = tbLanguages->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    tbLanguages->setSizePolicy(keep);
    FSource = new dw::TSourceView(this);
    FSource->setReadOnly(true);
    // What the display will show, for the formats that can be decoded again.
    FPreview = new dw::TDecodedPreview(this);
    FPreviewScroll = new QScrollArea(this);
    FPreviewScroll->setObjectName("scrExportPreview");
    FPreviewScroll->setWidget(FPreview);
    FPreviewScroll->setWidgetResizable(false);
    FPreviewScroll->setFixedHeight(120);
    FPreviewScroll->setVisible(false);
    lblSummary = new QLabel(this);
    lblSummary->setObjectName("lblSummary");
    lblSummary->setWordWrap(true);
    lblSummary->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QHBoxLayout* buttons = MakeExportButtonRow(this, btnCopyToClipboard, btnSave, btnCancel);

    auto* box = new QVBoxLayout(this);
    box->addWidget(FFormBox);
    box->addWidget(tbLanguages);
    // The preview under the text, so that the text does not move when a target has none.
    box->addWidget(FSource, 1);
    box->addWidget(FPreviewScroll);
    box->addWidget(lblSummary, 1);
    box->addLayout(buttons);
    resize(760, 600);

    // One export at a time; a newer one waits until the stopped one has noticed.
    FPool = new QThreadPool(this);
    FPool->setMaxThreadCount(1);

    FRefreshTimer = new QTimer(this);
    FRefreshTimer->setSingleShot(true);
    FRefreshTimer->setInterval(TKelvoraExportBase::kTypingPauseMs);
    connect(FRefreshTimer, &QTimer::timeout, this, [this] { Refresh(); });
    connect(cbTarget, &QComboBox::currentIndexChanged, this, [this] { TargetChosen(); });
    connect(edtFontName, &QLineEdit::textChanged, this, [this] { FRefreshTimer->start(); });
    connect(edtRangeFrom, &QSpinBox::valueChanged, this, [this] { FRefreshTimer->start(); });
    connect(edtRangeTo, &QSpinBox::valueChanged, this, [this] { FRefreshTimer->start(); });
    connect(tbLanguages, &QTabBar::currentChanged, this, [this] { Refresh(); });
    connect(btnCopyToClipboard, &QPushButton::clicked, this, &TfrmGenericExport::CopyToClipboard);
    connect(btnSave, &QPushButton::clicked, this, &TfrmGenericExport::Save);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmGenericExport::~TfrmGenericExport() {
    // The running export reads the font, which the caller may free once the dialog is gone.
    StopJob();
    FPool->waitForDone();
}

void TfrmGenericExport::Open(const dw::TGLCDFont& font, const std::string& target) {
    StopJob();
    FRecent.clear();
    FFilling = true;
    FFont = &font;
    cbTarget->clear();
    for (const dw::TExportTarget* t : dw::ExportTargets())
        if (!t->HasOwnDialog() && t->AppliesTo(font)) cbTarget->addItem(Latin1(t->Caption()), Latin1(t->Id()));
    const int index = cbTarget->findData(Latin1(target));
    cbTarget->setCurrentIndex(index < 0 ? 0 : index);
    // The form is as high as the target with the most options needs, so that choosing another
    // target moves nothing below it.
    int height = 0;
    for (int i = 0; i < cbTarget->count(); ++i) {
        if (const dw::TExportTarget* t = dw::FindExportTarget(cbTarget->itemData(i).toString().toStdString())) {
            ShowOptionRows(*t);
            height = std::max(height, FFormBox->sizeHint().height());
        }
    }
    FFormBox->setMinimumHeight(height);
    // The range stays inside the font's, so every exported code has its character.
    edtRangeFrom->setRange(font.RangeFrom, font.RangeTo);
    edtRangeFrom->setValue(font.RangeFrom);
    edtRangeTo->setRange(font.RangeFrom, font.RangeTo);
    edtRangeTo->setValue(font.RangeTo);
    FFilling = false;
    TargetChosen();
}

const dw::TExportTarget* TfrmGenericExport::Target() const {
    return dw::FindExportTarget(cbTarget->currentData().toString().toStdString());
}

void TfrmGenericExport::AddOptionRow(const dw::TTargetOption& o) {
    const QString name = Latin1((o.ValueName.empty() ? "chkOpt_" : "edtOpt_") + o.Word);
    QWidget* w = nullptr;
    QWidget* field = nullptr;
    if (o.ValueName.empty()) {
        auto* c = new QCheckBox(Latin1(o.Caption), this);
        connect(c, &QCheckBox::toggled, this, [this] { Refresh(); });
        w = field = c;
    } else if (o.ValueName.find('|') != std::string::npos) {
        // A choice among fixed values: nothing else can be typed.
        auto* c = new QComboBox(this);
        for (std::size_t at = 0; at <= o.ValueName.size();) {
            const std::size_t bar = std::min(o.ValueName.find('|', at), o.ValueName.size());
            c->addItem(Latin1(o.ValueName.substr(at, bar - at)));
            at = bar + 1;
        }
        connect(c, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
        w = field = c;
    } else {
        // A sample of characters may hold any character; a name stays Latin-1.
        auto* e = o.Utf8Text ? new QLineEdit(this) : Latin1LineEdit(name.toLatin1().constData(), this);
        connect(e, &QLineEdit::textChanged, this, [this] { FRefreshTimer->start(); });
        w = field = e;
        if (o.NamesFile) {
            auto* row = new QWidget(this);
            auto* h = new QHBoxLayout(row);
            h->setContentsMargins(0, 0, 0, 0);
            auto* browse = new QPushButton("Browse...", row);
            browse->setObjectName(Latin1("btnBrowse_" + o.Word));
            e->setParent(row);
            h->addWidget(e, 1);
            h->addWidget(browse);
            connect(browse, &QPushButton::clicked, this, [this, e] {
                const QString filter = "Text files (*.txt);;All files (*)";
                const QString chosen = FServices.ChooseOpenFile
                                           ? FServices.ChooseOpenFile(filter)
                                           : QFileDialog::getOpenFileName(this, "Open", QString(), filter);
                if (!chosen.isEmpty()) e->setText(chosen);
            });
            field = row;
        }
    }
    w->setObjectName(name);
    FForm->addRow(o.ValueName.empty() ? QString() : Latin1(o.Caption), field);
    FOptionWidgets[o.Word] = w;
    if (o.Utf8Text) FUtf8Options.insert(o.Word);
}

void TfrmGenericExport::ShowOptionRows(const dw::TExportTarget& t) {
    // The target's own options, rebuilt for each target.
    while (FForm->rowCount() > FFixedRows) FForm->removeRow(FFixedRows);
    FOptionWidgets.clear();
    FUtf8Options.clear();
    for (const dw::TTargetOption& o : t.Options()) AddOptionRow(o);
}

void TfrmGenericExport::TargetChosen() {
    const dw::TExportTarget* t = Target();
    if (!t || !FFont || FFilling) return;
    FFilling = true;
    setWindowTitle("Export: " + Latin1(t->Caption()));
    edtFontName->setText(Latin1(t->ProposedName(*FFont)));
    ShowOptionRows(*t);
    while (tbLanguages->count() > 0) tbLanguages->removeTab(0);
    for (dw::TExportLanguage l : t->Languages()) tbLanguages->setTabData(tbLanguages->addTab(Latin1(dw::LanguageStrings(l).TabCaption)), int(l));
    tbLanguages->setVisible(tbLanguages->count() > 1);
    FSource->setVisible(!t->IsBinary());
    lblSummary->setVisible(t->IsBinary());
    btnCopyToClipboard->setEnabled(!t->IsBinary());
    FFilling = false;
    Refresh();
}

dw::TExportRequest TfrmGenericExport::Request() const {
    dw::TExportRequest r;
    r.Name = edtFontName->text().toLatin1().toStdString();
    r.RangeFrom = edtRangeFrom->value();
    r.RangeTo = edtRangeTo->value();
    if (tbLanguages->count() > 0) r.Language = dw::TExportLanguage(tbLanguages->tabData(tbLanguages->currentIndex()).toInt());
    for (const auto& [word, w] : FOptionWidgets) {
        if (auto* c = qobject_cast<QCheckBox*>(w)) {
            if (c->isChecked()) r.Options[word] = "";
        } else if (auto* b = qobject_cast<QComboBox*>(w)) {
            r.Options[word] = b->currentText().toLatin1().toStdString();
        } else if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->text().isEmpty()) {
            r.Options[word] = FUtf8Options.count(word) ? e->text().toUtf8().toStdString() : e->text().toLatin1().toStdString();
        }
    }
    return r;
}

QString TfrmGenericExport::Problem() const { return FBytes.empty() ? lblSummary->text() : QString(); }

void TfrmGenericExport::Refresh() {
    const dw::TExportTarget* t = Target();
    if (FFilling || !t || !FFont) return;
    FRefreshTimer->stop();
    StopJob();
    const dw::TExportRequest r = Request();
    const std::string key = RequestKey(*t, r);
    for (const auto& [k, outcome] : FRecent)
        if (!key.empty() && k == key) {
            Show(outcome);
            return;
        }
    if (!LongExport(*FFont, r)) {
        TOutcome outcome = MakeOutcome(*FFont, *t, r);
        Remember(key, outcome);
        Show(std::move(outcome));
        return;
    }
    auto job = std::make_shared<TJob>();
    job->Key = key;
    FJob = job;
    // The preview keeps its last picture under the busy mark until the new one is made.
    FPreview->SetBusy(true);
    if (!FPreviewScroll->isVisibleTo(this) && FBytes.empty()) FPreviewScroll->setVisible(true);
    FPreview->resize(FPreview->sizeHint());
    const dw::TGLCDFont* font = FFont;
    FPool->start([this, job, font, t, r] {
        if (job->Stop) return;
        std::optional<TOutcome> outcome;
        try {
            const dw::TStopScope scope(job->Stop);
            outcome = MakeOutcome(*font, *t, r);
        } catch (const dw::TExportStopped&) {
            return;
        }
        {
            const std::lock_guard<std::mutex> lock(job->Lock);
            job->Outcome = std::move(outcome);
        }
        // The dialog waits for this thread before it goes, so it is still there to be told.
        QMetaObject::invokeMethod(this, [this, job] { if (FJob == job) TakeJobOutcome(); }, Qt::QueuedConnection);
    });
}

void TfrmGenericExport::StopJob() {
    if (!FJob) return;
    FJob->Stop = true;
    FJob.reset();
    FPreview->SetBusy(false);
}

void TfrmGenericExport::TakeJobOutcome() {
    std::optional<TOutcome> outcome;
    {
        const std::lock_guard<std::mutex> lock(FJob->Lock);
        outcome = std::move(FJob->Outcome);
    }
    if (!outcome) return;
    Remember(FJob->Key, *outcome);
    FJob.reset();
    FPreview->SetBusy(false);
    Show(std::move(*outcome));
}

std::string TfrmGenericExport::RequestKey(const dw::TExportTarget& t, const dw::TExportRequest& r) const {
    // A file named by an option may change between two refreshes: never taken from memory.
    for (const dw::TTargetOption& o : t.Options())
        if (o.NamesFile && r.Has(o.Word)) return {};
    std::string key = t.Id() + '\0' + std::to_string(int(r.Language)) + '\0' + std::to_string(r.RangeFrom.value_or(-1)) +
                      '\0' + std::to_string(r.RangeTo.value_or(-1)) + '\0' + r.Name.value_or("") + '\0' +
                      r.Module.value_or("");
    for (const auto& [word, value] : r.Options) key += '\0' + word + '=' + value;
    return key;
}

void TfrmGenericExport::Remember(const std::string& key, const TOutcome& outcome) {
    if (key.empty()) return;
    constexpr std::size_t kRemembered = 3;
    FRecent.emplace_front(key, outcome);
    if (FRecent.size() > kRemembered) FRecent.pop_back();
}

void TfrmGenericExport::Show(TOutcome o) {
    const dw::TExportTarget* t = Target();
    if (!t) return;
    FBytes = std::move(o.Bytes);
    btnSave->setEnabled(!FBytes.empty());
    FPreviewScroll->setVisible(o.Picture.has_value());
    if (o.Picture) {
        FPreview->SetPicture(std::move(*o.Picture));
        FPreview->resize(FPreview->sizeHint());
    }
    if (t->IsBinary()) {
        lblSummary->setText(FBytes.empty() ? Latin1(o.Note)
                                           : Latin1(t->Caption() + ": " + std::to_string(FBytes.size()) + " bytes\n" + o.Note));
    } else {
        lblSummary->setText(Latin1(o.Note));
        lblSummary->setVisible(!o.Note.empty());
        // Setting the lexer again would restyle the whole text.
        if (const int language = int(Request().Language); language != FSource->CurrentLanguage())
            FSource->SelectLanguage(language);
        FSource->SetSourceText(FBytes);
    }
}

bool TfrmGenericExport::RefreshPending() const { return FRefreshTimer->isActive(); }

void TfrmGenericExport::FlushRefresh() {
    if (FRefreshTimer->isActive()) Refresh();
    if (!FJob) return;
    const std::shared_ptr<TJob> job = FJob;
    FPool->waitForDone();
    if (FJob == job) TakeJobOutcome();
}

const dw::TDecodedPreview* TfrmGenericExport::Preview() const {
    return FPreviewScroll->isVisibleTo(this) ? FPreview : nullptr;
}

void TfrmGenericExport::CopyToClipboard() {
    FlushRefresh();
    FSource->CopyToClipboard();
}

void TfrmGenericExport::Save() {
    FlushRefresh();
    const dw::TExportTarget* t = Target();
    if (!t || FBytes.empty() || !FServices.ChooseSaveFile) return;
    const dw::TFileType type = t->FileType(dw::RequestLanguage(*t, Request()));
    int filterIndex = 0;
    // The file is proposed under the font's name, in the format's extension.
    const QString proposed = Latin1(dw::MakeIdentifier(Request().Name.value_or(FFont->FontName)) + type.Extension);
    const QString name = FServices.ChooseSaveFile(Latin1(type.Filter) + ";;All files (*)", proposed, filterIndex);
    if (name.isEmpty()) return;
    SaveExportText(FServices, name, Latin1(type.Extension), FBytes);
}

#include "dialogs/generic_export_dialog.h"

#include "dialogs/dialog_support.h"
#include "dialogs/kelvora_export_base.h"
#include "export/export_filters.h"
#include "export/chars_option.h"
#include "export/export_registry.h"
#include "export/library_export.h"
#include "widgets/decoded_preview.h"
#include "widgets/source_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

namespace {

QSpinBox* CodeBox(const char* name, QWidget* parent) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(0, dw::kMaxCode);
    return s;
}

QString Latin1(const std::string& s) { return QString::fromLatin1(s.c_str()); }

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
    auto* form = new QFormLayout;
    form->addRow("Target", cbTarget);
    form->addRow("Font Name", edtFontName);
    form->addRow("From Char ", edtRangeFrom);
    form->addRow("To Char ", edtRangeTo);
    FOptionsBox = new QWidget(this);
    FOptionsForm = new QFormLayout(FOptionsBox);
    FOptionsForm->setContentsMargins(0, 0, 0, 0);

    tbLanguages = new QTabBar(this);
    tbLanguages->setObjectName("tbLanguages");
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
    box->addLayout(form);
    box->addWidget(FOptionsBox);
    box->addWidget(tbLanguages);
    box->addWidget(FPreviewScroll);
    box->addWidget(FSource, 1);
    box->addWidget(lblSummary, 1);
    box->addLayout(buttons);
    resize(760, 600);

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

void TfrmGenericExport::Open(const dw::TGLCDFont& font, const std::string& target) {
    FFilling = true;
    FFont = &font;
    cbTarget->clear();
    for (const dw::TExportTarget* t : dw::ExportTargets())
        if (!t->HasOwnDialog() && t->AppliesTo(font)) cbTarget->addItem(Latin1(t->Caption()), Latin1(t->Id()));
    const int index = cbTarget->findData(Latin1(target));
    cbTarget->setCurrentIndex(index < 0 ? 0 : index);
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

void TfrmGenericExport::TargetChosen() {
    const dw::TExportTarget* t = Target();
    if (!t || !FFont || FFilling) return;
    FFilling = true;
    setWindowTitle("Export: " + Latin1(t->Caption()));
    edtFontName->setText(Latin1(t->ProposedName(*FFont)));
    // The target's own options, rebuilt for each target.
    while (FOptionsForm->rowCount() > 0) FOptionsForm->removeRow(0);
    FOptionWidgets.clear();
    FUtf8Options.clear();
    for (const dw::TTargetOption& o : t->Options()) {
        QWidget* w = nullptr;
        if (o.ValueName.empty()) {
            auto* c = new QCheckBox(Latin1(o.Caption), FOptionsBox);
            connect(c, &QCheckBox::toggled, this, [this] { Refresh(); });
            FOptionsForm->addRow(QString(), c);
            w = c;
        } else {
            // A sample of characters may hold any character; a name stays Latin-1.
            auto* e = o.Utf8Text ? new QLineEdit(FOptionsBox) : Latin1LineEdit(("edtOpt_" + o.Word).c_str(), FOptionsBox);
            connect(e, &QLineEdit::textChanged, this, [this] { FRefreshTimer->start(); });
            FOptionsForm->addRow(Latin1(o.Caption), e);
            w = e;
        }
        w->setObjectName(Latin1((o.ValueName.empty() ? "chkOpt_" : "edtOpt_") + o.Word));
        FOptionWidgets[o.Word] = w;
        if (o.Utf8Text) FUtf8Options.insert(o.Word);
    }
    FOptionsBox->setVisible(!FOptionWidgets.empty());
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
    FBytes.clear();
    std::string note;
    try {
        const dw::TExportResult result = dw::ExportFont(*FFont, *t, Request());
        FBytes = result.Text;
        for (const auto& w : result.Warnings) note += w + "\n";
    } catch (const std::exception& e) {
        note = e.what();
    }
    btnSave->setEnabled(!FBytes.empty());
    RefreshPreview(*t);
    if (t->IsBinary()) {
        lblSummary->setText(FBytes.empty() ? Latin1(note)
                                           : Latin1(t->Caption() + ": " + std::to_string(FBytes.size()) + " bytes\n" + note));
    } else {
        lblSummary->setText(Latin1(note));
        lblSummary->setVisible(!note.empty());
        FSource->SelectLanguage(int(Request().Language));
        FSource->SetSourceText(FBytes.empty() ? "" : FBytes);
    }
}

void TfrmGenericExport::FlushRefresh() {
    if (FRefreshTimer->isActive()) Refresh();
}

const dw::TDecodedPreview* TfrmGenericExport::Preview() const {
    return FPreviewScroll->isVisibleTo(this) ? FPreview : nullptr;
}

void TfrmGenericExport::RefreshPreview(const dw::TExportTarget& t) {
    std::optional<dw::TDecodedPicture> picture;
    if (!FBytes.empty()) {
        const dw::TExportRequest r = Request();
        try {
            // The Characters box's text, else a pangram, drawn with the decoded export.
            const std::string sample = dw::RequestedChars(r).value_or(dw::kPreviewPangram);
            picture = t.Preview(*FFont, r, r.RangeFrom.value_or(FFont->RangeFrom), r.RangeTo.value_or(FFont->RangeTo), sample);
        } catch (const std::exception&) {
            picture.reset(); // the text above already says what is wrong
        }
    }
    FPreviewScroll->setVisible(picture.has_value());
    if (picture) {
        FPreview->SetPicture(std::move(*picture));
        FPreview->resize(FPreview->sizeHint());
    }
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

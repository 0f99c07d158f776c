/*
 * Turns the state of a dialog's boxes into source text and shows it in a view from which it can be
 * copied or saved. A change either starts the typing timer or calls RefreshSource at once; both
 * end in BuildCurrentText, which collects Options, lets the subclass add its part through
 * FillOptions and has WriteText fill the shared buffer FText. Until Open or SetFont has supplied a
 * font, the text stays empty. Copy and save work on the view, after flushing a refresh that still
 * waits. A language's number is one above its tab index.
 */
#include "dialogs/kelvora_export_base.h"

#include "dialogs/dialog_support.h"

#include "export/export_filters.h"

#include "widgets/source_view.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

// The pattern must match the whole text, and its star lets an empty box pass: é (U+00E9) can be
// typed, Ł (U+0141) cannot. The validator restrains typing only; setText goes past it.
QLineEdit* Latin1LineEdit(const char* objectName, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(objectName));
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\x{0}-\\x{FF}]*")), e));
    return e;
}

// Takes a string, not a QChar, since a character beyond U+FFFF needs two UTF-16 units; toUcs4
// joins them into one code. Ł gives 0x141, padded to four digits as U+0141, and an empty string
// gives U+0000.
QString NonLatin1SourceMessage(const QString& character) {
    const uint code = character.isEmpty() ? 0u : character.toUcs4().value(0);
    return QStringLiteral("The source text holds \"%1\" (U+%2), which ISO 8859-1 cannot store: "
                          "remove it to save the text")
        .arg(character, QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0')).toUpper());
}

namespace {

QSpinBox* RangeBox(const char* name, int value, QWidget* parent) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(0, dw::kMaxCode);
    s->setSingleStep(1);
    s->setValue(value);
    return s;
}

} // namespace

TKelvoraExportBase::TKelvoraExportBase(TExportDialogServices services, QWidget* parent)
    : QDialog(parent), FServices(std::move(services)) {
    ApplyUiFont(this, FServices.UiFontName);
    edtFontName = Latin1LineEdit("edtFontName", this);
    edtFontName->setText("Untitled");
    edtRangeFrom = RangeBox("edtRangeFrom", 32, this);
    edtRangeTo = RangeBox("edtRangeTo", 127, this);
    chkAddModuleDecl = new QCheckBox("Add module declaration", this);
    chkAddModuleDecl->setObjectName("chkAddModuleDecl");
    lblModuleName = new QLabel("Module Name", this);
    lblModuleName->setObjectName("lblModuleName");
    edtModuleName = Latin1LineEdit("edtModuleName", this);

    tbLanguages = new QTabBar(this);
    tbLanguages->setObjectName("tbLanguages");
    // Tabs are added in language order, which is what makes index + 1 the language number wherever
    // the two are converted.
    for (std::uint8_t l = dw::lngBasic; l <= dw::lngC; ++l)
        tbLanguages->addTab(QLatin1String(dw::LanguageStrings(l).TabCaption));
    FSource = new dw::TSourceView(this);
    QHBoxLayout* buttons = MakeExportButtonRow(this, btnCopyToClipboard, btnSave, btnCancel);

    auto* names = new QFormLayout;
    names->addRow("Font Name", edtFontName);
    names->addRow("From Char ", edtRangeFrom);
    names->addRow("To Char ", edtRangeTo);
    // The module row gets the dialog's whole width, so the library group beside the name and
    // range boxes never squeezes the module name out of sight.
    auto* module = new QHBoxLayout;
    module->addWidget(chkAddModuleDecl);
    module->addWidget(lblModuleName);
    module->addWidget(edtModuleName);
    module->addStretch();
    edtModuleName->setMinimumWidth(edtModuleName->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 14);
    FOptionsArea = new QHBoxLayout;
    FOptionsArea->addLayout(names, 1);
    FTopArea = new QVBoxLayout;
    FTabArea = new QHBoxLayout;

    auto* box = new QVBoxLayout(this);
    box->addLayout(FTopArea);
    box->addLayout(FOptionsArea);
    box->addLayout(module);
    box->addWidget(tbLanguages);
    box->addLayout(FTabArea);
    box->addWidget(FSource, 1);
    box->addLayout(buttons);
    resize(760, 600);

    // Typing in a box regenerates once the keys pause, not per key: a big font's text takes
    // longer to build than the gap between two keys.
    FRefreshTimer = new QTimer(this);
    FRefreshTimer->setSingleShot(true);
    FRefreshTimer->setInterval(kTypingPauseMs);
    connect(FRefreshTimer, &QTimer::timeout, this, [this] { RefreshSource(); });
    connect(edtFontName, &QLineEdit::textChanged, this, [this] { FRefreshTimer->start(); });
    connect(edtRangeFrom, &QSpinBox::valueChanged, this, [this] { FRefreshTimer->start(); });
    connect(edtRangeTo, &QSpinBox::valueChanged, this, [this] { FRefreshTimer->start(); });
    connect(edtModuleName, &QLineEdit::textChanged, this, [this] {
        if (chkAddModuleDecl->isChecked()) FRefreshTimer->start();
    });
    connect(chkAddModuleDecl, &QCheckBox::toggled, this, [this](bool checked) {
        edtModuleName->setEnabled(checked);
        RefreshSource();
    });
    connect(tbLanguages, &QTabBar::currentChanged, this, [this](int index) {
        SelectLanguage(index + 1);
        RefreshSource();
    });
    connect(btnCopyToClipboard, &QPushButton::clicked, this, &TKelvoraExportBase::CopyToClipboard);
    connect(btnSave, &QPushButton::clicked, this, &TKelvoraExportBase::Save);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    edtModuleName->setEnabled(chkAddModuleDecl->isChecked());
    tbLanguages->setCurrentIndex(0);
    // Called by hand because the first tab is already current, so setCurrentIndex(0) emits no
    // signal. During this constructor the virtual LanguageSelected resolves to the empty base
    // version; a subclass that needs it must select the language again in its own constructor.
    SelectLanguage(dw::lngBasic);
}

// Filling the boxes restarts the typing timer, but the closing RefreshSource stops it before it
// can fire, so these changes cost no second build. PrepareFor goes first so that the subclass's
// controls suit the font before FillOptions reads them.
void TKelvoraExportBase::Open(const dw::TGLCDFont& font) {
    PrepareFor(font);
    SelectLanguage(tbLanguages->currentIndex() + 1);
    edtFontName->setText(QString::fromLatin1(dw::ProposedKelvoraName(font).c_str()));
    // Both boxes stay inside the font's range, so every exported code has its character.
    edtRangeFrom->setRange(font.RangeFrom, font.RangeTo);
    edtRangeFrom->setValue(font.RangeFrom);
    edtRangeTo->setRange(font.RangeFrom, font.RangeTo);
    edtRangeTo->setValue(font.RangeTo);
    SetFont(&font);
    RefreshSource();
}

void TKelvoraExportBase::SetFont(const dw::TGLCDFont* font) {
    if (font) FFont = font;
}

// A number outside the tabs' languages is ignored and the current one stays, as with a tab bar
// that reports index -1, which arrives here as 0.
void TKelvoraExportBase::SelectLanguage(int language) {
    if (language < dw::lngBasic || language > dw::lngC) return;
    FLanguage = language;
    // Every language change is followed by a new text, so the old one is not restyled.
    FSource->SwitchLanguage(language);
    if (language != dw::lngC) {
        chkAddModuleDecl->setText(QLatin1String(dw::LanguageStrings(language).ModuleCheckCaption));
        lblModuleName->setText(QLatin1String(dw::LanguageStrings(language).ModuleNameLabel));
    }
    for (QWidget* w : {static_cast<QWidget*>(chkAddModuleDecl), static_cast<QWidget*>(lblModuleName),
                       static_cast<QWidget*>(edtModuleName)})
        w->setVisible(language != dw::lngC);
    LanguageSelected(language);
}

// toLatin1 loses nothing typed here, since the validators keep other characters out. FillOptions
// runs last, so a subclass finds the common fields filled and may change them.
dw::TKelvoraDialogOptions TKelvoraExportBase::Options() const {
    dw::TKelvoraDialogOptions o;
    o.FontName = edtFontName->text().toLatin1().toStdString();
    o.RangeFrom = edtRangeFrom->value();
    o.RangeTo = edtRangeTo->value();
    o.Language = std::uint8_t(FLanguage);
    o.AddModuleDecl = chkAddModuleDecl->isChecked();
    o.ModuleName = edtModuleName->text().toLatin1().toStdString();
    FillOptions(o);
    return o;
}

// The returned reference points to FText, so the next call overwrites what an earlier caller still
// holds. With no font or no language chosen the result is empty, not an error.
const std::string& TKelvoraExportBase::BuildCurrentText() {
    FText.clear();
    if (!FFont || FLanguage == 0) return FText;
    dw::TStringSink sink(FText);
    WriteText(*FFont, Options(), sink);
    return FText;
}

void TKelvoraExportBase::RefreshSource() {
    // A refresh made directly also covers one still waiting, so stopping the timer saves building
    // the same text again.
    FRefreshTimer->stop();
    try {
        FSource->SetSourceText(BuildCurrentText());
    } catch (const std::exception& e) {
        // Clears the view so that text from earlier choices cannot be copied or saved as if it
        // belonged to the refused ones.
        FSource->SetSourceText({});
        if (FServices.ShowError) FServices.ShowError(QString::fromLatin1(e.what()));
    }
}

void TKelvoraExportBase::FlushRefresh() {
    if (FRefreshTimer->isActive()) RefreshSource();
}

void TKelvoraExportBase::CopyToClipboard() {
    FlushRefresh();
    FSource->CopyToClipboard();
}

// What is saved is the view's text, not a fresh build, so edits made by hand reach the file unless
// a waiting refresh replaces them first.
void TKelvoraExportBase::Save() {
    FlushRefresh();
    if (!FServices.ChooseSaveFile || FLanguage == 0) return;
    // Save writes Latin-1: a character typed into the view that it cannot hold is refused by
    // name rather than written as '?'.
    if (auto bad = FSource->FirstNonLatin1()) {
        if (FServices.ShowError) FServices.ShowError(NonLatin1SourceMessage(*bad));
        return;
    }
    int filterIndex = tbLanguages->currentIndex();
    const char* ext = dw::LanguageStrings(FLanguage).Extension;
    // The file is proposed under the array's name, in the chosen language's extension.
    const QString proposed = QString::fromLatin1(dw::MakeIdentifier(Options().FontName).c_str()) + QLatin1String(ext);
    QString filter;
    for (std::uint8_t l = dw::lngBasic; l <= dw::lngC; ++l)
        filter += QLatin1String(dw::LanguageStrings(l).FileFilter) + ";;";
    const QString name = FServices.ChooseSaveFile(filter + "Text files (*.txt);;All files (*)", proposed, filterIndex);
    if (name.isEmpty()) return;
    SaveExportText(FServices, name, QLatin1String(ext), FSource->SourceText());
}

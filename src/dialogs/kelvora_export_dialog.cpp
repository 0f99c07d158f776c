/*
 * Adds a library choice, an HD44780 option and controller buttons to the base dialog and picks the
 * text writer by the font's FontKind. The base drives it through the virtual hooks: on Open,
 * PrepareFor shows the controls that suit the font, LanguageSelected renames a button on a
 * language change, and FillOptions and WriteText supply each build. A change of library or of the
 * HD44780 box calls RefreshSource directly, without the typing pause.
 */
#include "dialogs/kelvora_export_dialog.h"

#include "export/alpha_filter.h"
#include "widgets/source_view.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

TfrmKelvoraExport::TfrmKelvoraExport(TExportDialogServices services, QWidget* parent)
    : TKelvoraExportBase(std::move(services), parent) {
    setObjectName("frmKelvoraExport");
    setWindowTitle("Export for Kelvora Compilers");

    grpbFontSizeType = new QGroupBox("Generate Code For Use With ", this);
    grpbFontSizeType->setObjectName("grpbFontSizeType");
    rbKelvoraGlcdLib = new QRadioButton("GLCD Lib", grpbFontSizeType);
    rbKelvoraGlcdLib->setObjectName("rbKelvoraGlcdLib");
    rbKelvoraGlcdLib->setEnabled(false);
    rbQuilvexGlcdLib = new QRadioButton("Quilvex Lib", grpbFontSizeType);
    rbQuilvexGlcdLib->setObjectName("rbQuilvexGlcdLib");
    rbQuilvexGlcdLib->setChecked(true);
    ImgWarning = new QLabel(grpbFontSizeType);
    ImgWarning->setObjectName("ImgWarning");
    ImgWarning->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(24, 24));
    lblWarnQuilvexLib = new QLabel("Font height > 8bits, only Quilvex lib available", grpbFontSizeType);
    lblWarnQuilvexLib->setObjectName("lblWarnQuilvexLib");
    ImgWarning->hide();
    lblWarnQuilvexLib->hide();
    auto* warn = new QHBoxLayout;
    warn->addWidget(ImgWarning);
    warn->addWidget(lblWarnQuilvexLib, 1);
    auto* group = new QVBoxLayout(grpbFontSizeType);
    group->addWidget(rbKelvoraGlcdLib);
    group->addWidget(rbQuilvexGlcdLib);
    group->addLayout(warn);

    // In the group's place for an HD44780 project.
    chkAddInitRoutines = new QCheckBox("Add HD44780 CGRAM custom chars setup routine", this);
    chkAddInitRoutines->setObjectName("chkAddInitRoutines");
    chkAddInitRoutines->hide();
    OptionsArea()->addWidget(grpbFontSizeType);
    OptionsArea()->addWidget(chkAddInitRoutines);

    // The controller family only; no generated text depends on it.
    rbSamsung = new QRadioButton("Samsung KS0108", this);
    rbSamsung->setObjectName("rbSamsung");
    rbSamsung->setChecked(true);
    rbToshiba = new QRadioButton("Toshiba T6963c", this);
    rbToshiba->setObjectName("rbToshiba");
    rbToshiba->setEnabled(false);
    auto* controllers = new QButtonGroup(this);
    controllers->addButton(rbSamsung);
    controllers->addButton(rbToshiba);
    TabArea()->addWidget(rbSamsung);
    TabArea()->addWidget(rbToshiba);
    TabArea()->addStretch();

    // Switching libraries toggles both buttons, one off and one on; reacting only to the one going
    // on builds the text once per switch.
    for (QRadioButton* rb : {rbKelvoraGlcdLib, rbQuilvexGlcdLib})
        connect(rb, &QRadioButton::toggled, this, [this](bool on) {
            if (on) RefreshSource();
        });
    connect(chkAddInitRoutines, &QCheckBox::toggled, this, [this] { RefreshSource(); });
    // The base constructor could not reach this class's LanguageSelected, so the language is
    // selected again to give the library button its caption. It needs rbKelvoraGlcdLib to exist
    // already.
    SelectLanguage(dw::lngBasic);

    // The Tab key walks the dialog as it reads: these controls come after the base's buttons in
    // creation order, so they are put back beside the range boxes and the language tabs.
    const auto chain = [](std::initializer_list<QWidget*> widgets) {
        // Links each widget to the one after it, so a, b, c gives a-b and b-c; the list must not
        // be empty, or it + 1 would step past its end.
        for (auto it = widgets.begin(); it + 1 != widgets.end(); ++it) setTabOrder(*it, *(it + 1));
    };
    // The base keeps its controls private, so they are found by object name; a name changed there
    // has to be changed here too.
    chain({findChild<QWidget*>("edtRangeTo"), rbKelvoraGlcdLib, rbQuilvexGlcdLib, chkAddInitRoutines,
           findChild<QWidget*>("chkAddModuleDecl")});
    chain({findChild<QWidget*>("tbLanguages"), rbSamsung, rbToshiba, SynEditSrc()});
}

// Visibility is set in both directions, because the same dialog may be opened again with another
// kind of font. For kind 1 the group is hidden, and the height warning inside it goes with it.
void TfrmKelvoraExport::PrepareFor(const dw::TGLCDFont& font) {
    const bool tall = !dw::GlcdLibAvailable(font);
    lblWarnQuilvexLib->setVisible(tall);
    ImgWarning->setVisible(tall);
    rbKelvoraGlcdLib->setEnabled(!tall);
    const bool alpha = font.FontKind == 1;
    grpbFontSizeType->setVisible(!alpha);
    rbSamsung->setVisible(!alpha);
    rbToshiba->setVisible(!alpha);
    chkAddInitRoutines->setVisible(alpha);
    rbSamsung->setEnabled(true);
    rbSamsung->setChecked(true);
    rbToshiba->setEnabled(false);
}

// The base lets through only languages that have a tab, numbered from 1, so Basic reads
// kCaptions[0] and C reads kCaptions[2].
void TfrmKelvoraExport::LanguageSelected(int language) {
    static const char* const kCaptions[] = {"KelvoraBasic GLCD Lib", "KelvoraPascal GLCD Lib", "KelvoraC GLCD Lib"};
    rbKelvoraGlcdLib->setText(QLatin1String(kCaptions[language - 1]));
}

void TfrmKelvoraExport::FillOptions(dw::TKelvoraDialogOptions& o) const {
    o.UseQuilvexLib = rbQuilvexGlcdLib->isChecked();
    o.AddInitRoutines = chkAddInitRoutines->isChecked();
}

// A kind that matches neither branch writes nothing, which leaves the view empty without an error.
void TfrmKelvoraExport::WriteText(const dw::TGLCDFont& font, const dw::TKelvoraDialogOptions& o,
                                  dw::TTextSink& sink) const {
    // Kind 2 is never written by the program but reads as a graphic font.
    if (font.FontKind == 0 || font.FontKind == 2) dw::WriteGlcdText(font, o, sink);
    else if (font.FontKind == 1) dw::WriteAlphaText(font, o, sink);
}

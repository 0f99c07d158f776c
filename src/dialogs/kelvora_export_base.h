#pragma once
// What the two export dialogs for the Kelvora compilers share (TfrmKelvoraExport and
// TfrmMicrochipExport): name, range, module/unit box, language tabs, the source view, copy and
// save. Each dialog says how it builds its text and adds its own controls.

#include "dialogs/export_services.h"
#include "export/kelvora_filter.h"

#include <QDialog>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabBar;
class QTimer;
class QVBoxLayout;

namespace dw {
class TSourceView;
}

class TKelvoraExportBase : public QDialog {
    Q_OBJECT

public:
    TKelvoraExportBase(TExportDialogServices services, QWidget* parent);

    // The opening steps: proposed name, both ranges inside the font's, SetFont, RefreshSource.
    void Open(const dw::TGLCDFont& font);
    // Stores the font unless it is null; not owned.
    void SetFont(const dw::TGLCDFont* font);
    void SelectLanguage(int language);
    // Regenerates the whole text; a generation error is shown and leaves the view empty. A box's
    // change starts a short timer instead, and the text follows when typing pauses.
    void RefreshSource();
    // Runs a refresh the timer still holds, so what is read, copied or saved is up to date.
    void FlushRefresh();
    static constexpr int kTypingPauseMs = 30;
    dw::TKelvoraDialogOptions Options() const;
    // The text the current choices give (what RefreshSource shows), in the dialog's buffer;
    // throws the builder's refusal.
    const std::string& BuildCurrentText();
    int Language() const { return FLanguage; }

    void CopyToClipboard();
    void Save();

    dw::TSourceView* SynEditSrc() const { return FSource; }

protected:
    // The text for the current options, given to sink; nothing when the font's kind has none here.
    virtual void WriteText(const dw::TGLCDFont& font, const dw::TKelvoraDialogOptions& options,
                           dw::TTextSink& sink) const = 0;
    // Dialog-specific parts of the options, of the opening and of a language change.
    virtual void FillOptions(dw::TKelvoraDialogOptions&) const {}
    virtual void PrepareFor(const dw::TGLCDFont&) {}
    virtual void LanguageSelected(int) {}

    // Where the subclasses put their controls: above everything, beside the name and range
    // boxes, and on the language tab above the source view.
    QVBoxLayout* TopArea() const { return FTopArea; }
    QHBoxLayout* OptionsArea() const { return FOptionsArea; }
    QHBoxLayout* TabArea() const { return FTabArea; }

private:
    TExportDialogServices FServices;
    const dw::TGLCDFont* FFont = nullptr;
    int FLanguage = 0;

    QLineEdit* edtFontName;
    QSpinBox* edtRangeFrom;
    QSpinBox* edtRangeTo;
    QCheckBox* chkAddModuleDecl;
    QLabel* lblModuleName;
    QLineEdit* edtModuleName;
    QTabBar* tbLanguages;
    dw::TSourceView* FSource;
    QPushButton* btnCopyToClipboard;
    QPushButton* btnSave;
    QPushButton* btnCancel;
    QVBoxLayout* FTopArea;
    QHBoxLayout* FOptionsArea;
    QHBoxLayout* FTabArea;
    QTimer* FRefreshTimer;
    // Kept between refreshes, so a big text is not allocated afresh for every keystroke.
    std::string FText;
};

// The refusal of a save whose text holds a character outside ISO 8859-1.
QString NonLatin1SourceMessage(const QString& character);

// A QLineEdit that takes only ISO 8859-1 characters, so that no name changes on its way into
// the Latin-1 text.
QLineEdit* Latin1LineEdit(const char* objectName, QWidget* parent);

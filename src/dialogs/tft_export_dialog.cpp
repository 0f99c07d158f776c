#include "dialogs/tft_export_dialog.h"

#include "export/tft_filter.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmMicrochipExport::TfrmMicrochipExport(TExportDialogServices services, QWidget* parent)
    : TKelvoraExportBase(std::move(services), parent) {
    setObjectName("frmMicrochipExport");
    setWindowTitle("Export for Kelvora TFT & GLCD  Library");
    auto* note = new QLabel("NOTE:  GLCD code available only for 4.80 and above compiler versions", this);
    note->setObjectName("lblNote");
    QFont bold = note->font();
    bold.setBold(true);
    note->setFont(bold);
    TopArea()->addWidget(note);
}

std::string TfrmMicrochipExport::BuildText(const dw::TGLCDFont& font, const dw::TKelvoraDialogOptions& o) const {
    if (font.FontKind == 0 || font.FontKind == 2) return dw::BuildTftText(font, o);
    return {};
}

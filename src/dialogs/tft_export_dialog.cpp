/*
 * Adds a bold note on compiler versions to the top area of the shared export dialog and supplies
 * the text it exports; the services go straight to the base class.
 */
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

void TfrmMicrochipExport::WriteText(const dw::TGLCDFont& font, const dw::TKelvoraDialogOptions& o,
                                    dw::TTextSink& sink) const {
    // Only FontKind 0 and 2 produce text; for another kind nothing is written to the sink.
    if (font.FontKind == 0 || font.FontKind == 2) dw::WriteTftText(font, o, sink);
}

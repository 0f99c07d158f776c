#pragma once
// "Export for Kelvora TFT & GLCD  Library" (TfrmMicrochipExport): the table layout of the TFT
// and new GLCD library for a graphic font.

#include "dialogs/kelvora_export_base.h"

class TfrmMicrochipExport : public TKelvoraExportBase {
    Q_OBJECT

public:
    explicit TfrmMicrochipExport(TExportDialogServices services, QWidget* parent = nullptr);

protected:
    void WriteText(const dw::TGLCDFont& font, const dw::TKelvoraDialogOptions& options,
                   dw::TTextSink& sink) const override;
};

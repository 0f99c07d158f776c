#pragma once
// The export dialog of every target that has no dialog of its own: target, range, name, the
// target's own options and language, then the text (text formats, read only: the file gets
// exactly these bytes) or a summary (binary formats), Copy and Save. It regenerates on every
// change and shows a refusal in place of the text rather than in a box. A large font is
// exported off the window's thread (the preview shows a busy mark meanwhile); the next change
// stops that export and starts its own.

#include "dialogs/export_services.h"
#include "export/decoded_render.h"
#include "export/export_target.h"

#include <QDialog>

#include <deque>
#include <map>
#include <memory>
#include <set>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTabBar;
class QThreadPool;
class QTimer;
class QWidget;

namespace dw {
class TDecodedPreview;
class TSourceView;
}

class TfrmGenericExport : public QDialog {
    Q_OBJECT
public:
    TfrmGenericExport(TExportDialogServices services, QWidget* parent);
    ~TfrmGenericExport() override;

    // The targets of the generic dialog that take this font; `target` preselected.
    void Open(const dw::TGLCDFont& font, const std::string& target);
    const dw::TExportTarget* Target() const;
    dw::TExportRequest Request() const;
    // The bytes for the current choices; empty with Problem() set when refused.
    const std::string& Bytes() const { return FBytes; }
    QString Problem() const;
    void Refresh();
    // Typing into the name or range boxes refreshes after a pause; Copy and Save first bring
    // a pending refresh forward and wait for one that is running.
    void FlushRefresh();
    // Whether an export runs off the window's thread now.
    bool Busy() const { return FJob != nullptr; }
    // Whether a refresh waits for the typing pause to end.
    bool RefreshPending() const;
    void CopyToClipboard();
    void Save();

    // The preview of the decoded export (visible for the formats that have one).
    const dw::TDecodedPreview* Preview() const;

    // What one refresh makes: the bytes or the refusal, and the preview's picture.
    struct TOutcome {
        std::string Bytes;
        std::string Note;
        std::optional<dw::TDecodedPicture> Picture;
    };
    struct TJob;

private:
    void TargetChosen();
    void ShowOptionRows(const dw::TExportTarget& target);
    void AddOptionRow(const dw::TTargetOption& option);
    void Show(TOutcome outcome);
    void TakeJobOutcome();
    // The outcomes of the last few requests: a choice taken back (a key deleted again, a box
    // unticked, the previous target) is shown again without exporting.
    std::string RequestKey(const dw::TExportTarget& target, const dw::TExportRequest& request) const;
    void Remember(const std::string& key, const TOutcome& outcome);
    void StopJob();

    TExportDialogServices FServices;
    const dw::TGLCDFont* FFont = nullptr;
    std::string FBytes;
    bool FFilling = false;
    QTimer* FRefreshTimer;
    QThreadPool* FPool;
    std::shared_ptr<TJob> FJob; // the export running off the window's thread, if any
    std::deque<std::pair<std::string, TOutcome>> FRecent;

    QComboBox* cbTarget;
    QLineEdit* edtFontName;
    QSpinBox* edtRangeFrom;
    QSpinBox* edtRangeTo;
    QWidget* FFormBox;
    QFormLayout* FForm; // the fixed rows, then the target's own options
    int FFixedRows = 0;
    std::map<std::string, QWidget*> FOptionWidgets;
    std::set<std::string> FUtf8Options;
    dw::TDecodedPreview* FPreview;
    QScrollArea* FPreviewScroll;
    QTabBar* tbLanguages;
    dw::TSourceView* FSource;
    QLabel* lblSummary;
    QPushButton* btnCopyToClipboard;
    QPushButton* btnSave;
    QPushButton* btnCancel;
};

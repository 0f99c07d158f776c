// The "Text Preview" panel: a line the user types, set in the project's font at the preview's
// dot size and colours. It follows the editor live (the working copy stands for its character)
// and Enter in the line goes to the character under the text cursor.

#include "app/main_window.h"

#include "widgets/char_list_view.h"
#include "widgets/pixel_grid_view.h"
#include "widgets/preview_text.h"
#include "widgets/single_char_viewer.h"
#include "widgets/text_preview.h"

#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// A tall font scrolls rather than take the editor's room.
constexpr int kMaxPreviewHeight = 200;

// The sample a new project starts with: a text its range can show, else (a range of control
// codes only, as an HD44780 project's 0..7) its first codes, escaped.
std::vector<int> SampleCodes(const dw::TGLCDFont& font) {
    std::vector<int> codes = dw::DefaultPreviewText(font);
    if (!codes.empty()) return codes;
    for (int code = font.RangeFrom; code <= font.RangeTo && codes.size() < 32; ++code)
        if (font.CharByCode(code)) codes.push_back(code);
    return codes;
}

} // namespace

void CreateTextPreviewPanel(TfrmMain& frm) {
    auto* content = new QWidget(&frm);
    content->setObjectName("pnlTextPreviewContent");
    auto* box = new QVBoxLayout(content);
    box->setContentsMargins(4, 2, 4, 4);
    box->setSpacing(4);
    auto* line = new QLineEdit(content);
    line->setObjectName("edtTextPreview");
    line->setToolTip("Text set in the font (\\0 to \\377 or \\x41 for a code by number, \\\\ for a "
                     "backslash); Enter goes to the char under the cursor");
    auto* scale = new QSpinBox(content);
    scale->setObjectName("edtTextPreviewScale");
    scale->setRange(1, 8);
    scale->setSuffix("x");
    scale->setToolTip("Size of the text's dots: 1x to 8x the preview's");
    auto* row = new QHBoxLayout;
    row->addWidget(line, 1);
    row->addWidget(scale);
    box->addLayout(row);
    auto* scroll = new QScrollArea(content);
    scroll->setObjectName("scrTextPreview");
    scroll->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    scroll->setBackgroundRole(QPalette::Dark);
    auto* preview = new dw::TTextPreview;
    preview->setObjectName("TextPreview");
    scroll->setWidget(preview);
    box->addWidget(scroll, 1);

    auto* dock = new QDockWidget("Text Preview", &frm);
    dock->setObjectName("pnlTextPreview");
    dock->setWidget(content);
    frm.addDockWidget(Qt::BottomDockWidgetArea, dock);
    // The side panels keep the window's full height; the text runs under the editor only.
    frm.setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    frm.setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    if (auto* tools = frm.menuBar()->findChild<QMenu*>("mnuTools")) {
        QAction* toggle = dock->toggleViewAction();
        toggle->setText("Text Preview Panel");
        toggle->setObjectName("mnuToolsTextPreview");
        toggle->setStatusTip("Show/Hide the text preview panel");
        tools->addAction(toggle);
    }
}

void InstallTextPreview(TfrmMain& frm) {
    auto* line = frm.findChild<QLineEdit*>("edtTextPreview");
    auto* preview = frm.findChild<dw::TTextPreview*>("TextPreview");
    if (!line || !preview) return;

    preview->SetFontSource([&frm] { return static_cast<const dw::TGLCDFont*>(frm.CurrentFont()); });
    // The editor's working copy, copied at each layout.
    auto working = std::make_shared<dw::TCharClass>();
    preview->SetStandInSource([&frm, working]() -> dw::TStandIn {
        if (!frm.Context().HasCurrentChar()) return {};
        frm.Document().Editor().SaveToChar(working.get());
        return {frm.CurrentFont()->CurrentCode, working.get()};
    });
    auto* scale = frm.findChild<QSpinBox*>("edtTextPreviewScale");
    auto applyLook = [&frm, preview, scale] {
        dw::TDotLook look = dw::DotLookOf(*frm.LiveGLCSViewer());
        // The pitch (a dot and its gap) grows by the factor, so the gaps keep their share.
        if (scale) look.DotSize = (look.DotSize + 1) * scale->value() - 1;
        preview->SetLook(look);
    };
    applyLook();
    QObject::connect(frm.cbPreviewColorScheme(), &QComboBox::currentIndexChanged, preview, applyLook);
    if (scale) QObject::connect(scale, &QSpinBox::valueChanged, preview, applyLook);

    // The panel is as high as the text in the font, so it shows without scrolling up and down.
    auto* scroll = frm.findChild<QScrollArea*>("scrTextPreview");
    auto fitHeight = [scroll, preview] {
        const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
        scroll->setMinimumHeight(std::min(preview->height(), kMaxPreviewHeight) + bar +
                                 2 * scroll->frameWidth());
    };
    fitHeight();
    QObject::connect(preview, &dw::TTextPreview::resized, scroll, fitHeight);

    QObject::connect(line, &QLineEdit::textChanged, preview,
                     [preview](const QString& text) { preview->SetCodes(dw::PreviewTextCodes(text)); });
    // The text kept in the settings was put in before the line was wired.
    preview->SetCodes(dw::PreviewTextCodes(line->text()));
    // A new project gets its own sample, unless the user wrote one of his own.
    auto sample = std::make_shared<QString>();
    QObject::connect(&frm, &TfrmMain::projectReplaced, line, [&frm, line, preview, sample] {
        const QString fresh = dw::PreviewTextOf(SampleCodes(*frm.CurrentFont()));
        if (line->text().isEmpty() || line->text() == *sample) line->setText(fresh);
        *sample = fresh;
        preview->Invalidate();
    });

    QObject::connect(frm.CharEditorView(), &dw::TPixelGridView::contentChanged, preview,
                     &dw::TTextPreview::Invalidate);
    dw::TCharListView* list = frm.grdFontViewer();
    QObject::connect(list, &dw::TCharListView::codeSelected, preview, &dw::TTextPreview::Invalidate);
    // Save Char, batch commands and a new project change the font's own characters.
    const dw::TCharListModel* model = &list->Model();
    QObject::connect(model, &QAbstractItemModel::dataChanged, preview, &dw::TTextPreview::Invalidate);
    QObject::connect(model, &QAbstractItemModel::modelReset, preview, &dw::TTextPreview::Invalidate);

    QObject::connect(line, &QLineEdit::returnPressed, &frm, [&frm, line] {
        const std::vector<dw::TPreviewCode> codes = dw::ParsePreviewText(line->text());
        if (codes.empty() || frm.Busy()) return;
        // The code written after the cursor (an escape counts from its backslash on), or the last
        // one at the end of the line.
        const int cursor = line->cursorPosition();
        auto it = std::find_if(codes.begin(), codes.end(),
                               [cursor](const dw::TPreviewCode& c) { return cursor < c.Start + c.Length; });
        const int code = it == codes.end() ? codes.back().Code : it->Code;
        // The line keeps the focus, so the next character is one more Enter away.
        if (frm.GoToCode(code)) line->setFocus();
    });
}

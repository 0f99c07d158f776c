#pragma once
// What the two commands that make a project from a font (installed or in a file) share.

#include "app/main_window.h"

#include <QProgressBar>

// Hides the progress bar when the import ends, also by a failure.
class TProgressShown {
public:
    explicit TProgressShown(QProgressBar* bar) : FBar(bar) { bar->show(); }
    ~TProgressShown() { FBar->hide(); }
    TProgressShown(const TProgressShown&) = delete;
    TProgressShown& operator=(const TProgressShown&) = delete;

private:
    QProgressBar* FBar;
};

// Once the new project is in place it counts as a new, modified graphic font, even if a trim
// after it fails.
class TNewProjectFinish {
public:
    explicit TNewProjectFinish(TfrmMain& frm) : FFrm(frm) {}
    ~TNewProjectFinish() {
        FFrm.FontModified = true;
        FFrm.SetCaption();
        if (dw::TGLCDFont* font = FFrm.CurrentFont()) font->FontKind = 0;
        FFrm.GraphicFontCreated = true;
        FFrm.UpdateActions();
    }
    TNewProjectFinish(const TNewProjectFinish&) = delete;
    TNewProjectFinish& operator=(const TNewProjectFinish&) = delete;

private:
    TfrmMain& FFrm;
};

#pragma once
// A main window on a private settings folder with scripted answers, and the few gestures the
// tests need: filling the new-font dialog, pressing and dragging over the editor.

#include "app/global_settings.h"
#include "app/main_window.h"
#include "app/scripted_prompter.h"
#include "model/new_font.h"
#include "widgets/char_list_view.h"
#include "widgets/pixel_grid_view.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class AppFixture {
public:
    AppFixture() { qputenv("XDG_CONFIG_HOME", FDir.path().toLocal8Bit()); }
    ~AppFixture() { Frm.reset(); }

    QString Path(const QString& name) const { return FDir.filePath(name); }
    QString Ini() const { return IniFileName(); }

    TfrmMain& Start() {
        Frm = std::make_unique<TfrmMain>(Prompt, IniFileName());
        Frm->show();
        if (!QTest::qWaitForWindowExposed(Frm.get())) qWarning("window not exposed");
        return *Frm;
    }

    // Writes a settings file before the window starts.
    void WriteIni(const QByteArray& text) {
        QDir().mkpath(DataFolderPath());
        QFile f(IniFileName());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    // Scripts the next new-font dialog with these values and OK.
    void ScriptNewFont(const dw::TNewFontParams& p) {
        Prompt.Dialogs.push_back([p](QDialog& dlg) {
            dlg.findChild<QLineEdit*>("edtFontName")->setText(QString::fromLatin1(p.Name.c_str()));
            dlg.findChild<QSpinBox*>("edtRangeFrom")->setValue(p.RangeFrom);
            dlg.findChild<QSpinBox*>("edtRangeTo")->setValue(p.RangeTo);
            auto* w = dlg.findChild<QSpinBox*>("edtFontWidth");
            auto* h = dlg.findChild<QSpinBox*>("edtFontHeight");
            if (w->isEnabled()) w->setValue(p.Width);
            if (h->isEnabled()) h->setValue(p.Height);
            dlg.accept();
        });
    }

    void NewFont(const dw::TNewFontParams& p = {}) {
        ScriptNewFont(p);
        Trigger("actNewFontProject");
    }

    void Trigger(const char* action) {
        QAction* a = Frm->Action(QLatin1String(action));
        QVERIFY2(a, action);
        a->trigger();
    }
    bool Enabled(const char* action) const { return Frm->Action(QLatin1String(action))->isEnabled(); }

    dw::TPixelGrid& Editor() { return Frm->Document().Editor(); }
    dw::TPixelGridView& View() { return *Frm->CharEditorView(); }
    dw::TCharClass& Char(int code) { return *Frm->CurrentFont()->CharByCode(code); }

    // The centre of a cell in the editor's pixels.
    QPoint CellPoint(int col, int row) const {
        const int w = Frm->CharEditorView()->CellWidth();
        return {col * w + w / 2, row * w + w / 2};
    }
    void Press(int col, int row, Qt::KeyboardModifiers m = {}, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mousePress(&View(), b, m, CellPoint(col, row));
    }
    void MoveTo(int col, int row, Qt::KeyboardModifiers m = {}, Qt::MouseButtons held = Qt::LeftButton) {
        const QPoint p = CellPoint(col, row);
        QMouseEvent e(QEvent::MouseMove, p, View().mapToGlobal(p), Qt::NoButton, held, m);
        QApplication::sendEvent(&View(), &e);
    }
    void Release(int col, int row, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseRelease(&View(), b, {}, CellPoint(col, row));
    }

    // Selects the list row of a code as a user would.
    void Select(int code) { QVERIFY(Frm->grdFontViewer()->SelectCode(code)); }

    // Lit cells of the editor as "x" and ".", one line per row.
    QString EditorPicture() {
        QString s;
        for (int y = 0; y < Editor().VertCellCount(); ++y) {
            for (int x = 0; x < Editor().HorizCellCount(); ++x)
                s += Editor().GetCellBit(x, y) ? 'x' : '.';
            s += '\n';
        }
        return s;
    }

    ScriptedPrompter Prompt;
    std::unique_ptr<TfrmMain> Frm;

private:
    QTemporaryDir FDir;
};

// The window's size at first start: the design, within a screen too small for it (a title bar
// and borders allowed for).
inline QSize FirstStartSize() {
    return QSize(1008, 744).boundedTo(QGuiApplication::primaryScreen()->availableGeometry().size() - QSize(8, 36));
}

inline QString Title() { return QStringLiteral("Kelvora Dotwright 1.2.0.0"); }
inline const QString kCharChanged = QStringLiteral("Current Char has been changed. Save?");
inline const QString kProjectChanged =
    QStringLiteral("Current font project has been modified.\r\nDo you want to save changes?");

// Takes the README's picture of the main window with a font open and a line in the Text Preview:
//   xvfb-run -a -s "-screen 0 1280x900x24" build/test/tests/app/dotwright_screenshot OUT.png [--huge] [--size WxH]
// The font is drawn from an installed monospace face so the list has something to show; --huge
// takes a 200 x 200 font of two characters instead, --size the window at that size.

#include "app/global_settings.h"
#include "app/main_window.h"
#include "app/scripted_prompter.h"
#include "model/new_font.h"
#include "widgets/char_list_view.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>

namespace {

void DrawGlyphs(dw::TGLCDFont& font, int pixels) {
    QFont face("DejaVu Sans Mono");
    face.setPixelSize(pixels);
    face.setStyleStrategy(QFont::NoAntialias);
    for (int code = font.RangeFrom; code <= font.RangeTo; ++code) {
        dw::TCharClass* ch = font.CharByCode(code);
        QImage img(ch->Width(), ch->Height(), QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setFont(face);
        p.setPen(Qt::black);
        p.drawText(QRect(0, 0, ch->Width(), ch->Height()), Qt::AlignCenter, QString(QChar(code)));
        p.end();
        for (int x = 0; x < ch->Width(); ++x)
            for (int y = 0; y < ch->Height(); ++y)
                ch->SetCellValue(x, y, qGray(img.pixel(x, y)) < 128 ? dw::clBlack : dw::clWhite);
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    bool huge = false;
    QSize size;
    for (int i = 2; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == "--huge") huge = true;
        if (arg == "--size" && i + 1 < argc) {
            const QStringList wh = QString::fromLocal8Bit(argv[++i]).split('x');
            if (wh.size() == 2) size = QSize(wh[0].toInt(), wh[1].toInt());
        }
    }
    dw::TNewFontParams params;
    params.Name = huge ? "Huge" : "Console";
    params.Width = huge ? 200 : 8;
    params.Height = huge ? 200 : 12;
    if (huge) {
        params.RangeFrom = 65;
        params.RangeTo = 66;
    }
    auto font = dw::CreateBlankFont(params);
    DrawGlyphs(*font, huge ? 180 : 12);
    const QString file = dir.filePath("console.lcd");
    if (font->SaveToFile(file.toStdString())) return 1;

    ScriptedPrompter prompt;
    TfrmMain frm(prompt, IniFileName());
    if (size.isValid()) frm.resize(size);
    frm.show();
    prompt.FileNames = {file};
    frm.Action("actOpenFontProject")->trigger();
    frm.grdFontViewer()->SelectCode('A');
    // A sample that fits the Text Preview panel whole.
    if (auto* sample = frm.findChild<QLineEdit*>("edtTextPreview")) sample->setText("Hello, LCD world!");
    QTimer::singleShot(800, [&] {
        frm.grab().save(out);
        frm.close();
    });
    return app.exec();
}

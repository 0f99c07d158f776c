// Starts the program: the settings object exists before this runs (global_settings.cpp); the
// main window reads the settings file as it is created and writes it when it closes.

#include "app/global_settings.h"
#include "app/main_window.h"
#include "app/qt_prompter.h"
#include "app/start_up.h"
#include "dialogs/file_system_names.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Dotwright");
    QApplication::setOrganizationName("kelvoraDotwright");
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setFont(QFont(UIFontName()));
    SetProgramIdentity();
    ShowSplash();

    QtPrompter prompter;
    TfrmMain frm(prompter, IniFileName());
    prompter.SetParent(&frm);
    frm.show();
    OpenFileArgument(frm, ArgumentTexts(argc, argv));
    return app.exec();
}

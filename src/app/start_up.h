#pragma once
// What the program does around the creation of its main window: its icon, the splash shown
// while the window is built, and the project file the desktop asked it to open.

#include <QPointer>
#include <QStringList>

class TfrmMain;
class TfrmSplash;

// The program icon for every window, and the launcher entry the desktop matches it with.
void SetProgramIdentity();

// Creates and shows the splash, lets it paint once, then asks for its release: it goes when the
// event loop next runs, that is after the main window has been created. The pointer turns null
// once it is gone.
QPointer<TfrmSplash> ShowSplash();

// The desktop starts the program with the project file the user opened ("dotwright FILE.lcd"):
// the first argument after the program, when there is one, is opened as Open Font would.
void OpenFileArgument(TfrmMain& frm, const QStringList& arguments);

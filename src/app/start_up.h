#pragma once
// What the program does before its main window exists: its icon, and the splash shown while the
// main window is built.

#include <QPointer>

class TfrmSplash;

// The program icon for every window, and the launcher entry the desktop matches it with.
void SetProgramIdentity();

// Creates and shows the splash, lets it paint once, then asks for its release: it goes when the
// event loop next runs, that is after the main window has been created. The pointer turns null
// once it is gone.
QPointer<TfrmSplash> ShowSplash();

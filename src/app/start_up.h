#pragma once
// The splash shown while the main window is built.

#include <QPointer>

class TfrmSplash;

// Creates and shows the splash, lets it paint once, then asks for its release: it goes when the
// event loop next runs, that is after the main window has been created. The pointer turns null
// once it is gone.
QPointer<TfrmSplash> ShowSplash();

// Window titles as the program gives them: the desktop shows a window's own title, without the
// toolkit's " — <application>" ending, which made the titles of small dialogs too long for them;
// and every window that can grow is wide enough for its title to show whole.
#pragma once

class QApplication;
class QWidget;

namespace kvw {

// Sets the application's display name to none; the program's titles stand alone (an empty title
// still shows the application's name). A print that names the application after its listing for
// its duration puts this back when it ends.
void InstalarTitulosVentanas();

// The width a window needs for its title to show whole. The window manager draws the frame, so
// this is the program's own measure of it: the title's advance in the title bar's font (bold, as
// frames draw it) and room for the window's icon and for each button of its frame (close, and
// minimise and maximise where the window has them), at the widest those commonly take.
int intAnchoParaTitulo(const QWidget& ventana);

// Widens a top-level window to intAnchoParaTitulo, as far as its maximum width and nine tenths of
// its screen allow (a window of fixed width gets a wider fixed width); a window is never narrowed.
void AnchoParaTitulo(QWidget& ventana);

// Installs on the application: every window is given AnchoParaTitulo when it is shown (again once
// its own showing is done, which may have sized it anew) and when its title changes; installing
// twice is harmless.
void InstalarAnchoTitulos(QApplication& app);

} // namespace kvw

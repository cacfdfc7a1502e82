// Window titles as the program gives them: the desktop shows a window's own title, without the
// toolkit's " — <application>" ending, which made the titles of small dialogs too long for them.
#pragma once

namespace kvw {

// Sets the application's display name to none; the program's titles stand alone (an empty title
// still shows the application's name). A print that names the application after its listing for
// its duration puts this back when it ends.
void InstalarTitulosVentanas();

} // namespace kvw

#pragma once
// What this desktop states about the size of its windows' contents.
#include "media/machinery/desktop_scale.h"

namespace tl {

// GDK_SCALE, the X server's resources (where SDL shows its windows on X)
// and the height of the first screen.
DesktopHints ReadDesktopHints();

// The dialogs' scale on this desktop, read afresh at every call.
float DesktopScale();

// The first screen's area that windows may take; 0 x 0 where it is not known.
PixelSize UsableDesktop();

}  // namespace tl

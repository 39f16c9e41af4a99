// Keeping a window's backing image the size of its client area.
#pragma once

namespace platform::core {

struct Window;

// Gives the surface the client widget's size and ratio, keeping the picture;
// sends WM_SIZE when the logical size changed.
void SyncSurface(Window& window);

}  // namespace platform::core

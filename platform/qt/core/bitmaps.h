// Bitmaps for memory DCs: a memory DC draws into the bitmap selected into it,
// the stock one-pixel bitmap until the program selects one of its own.
#pragma once

#include "platform/qt/core/dc.h"
#include "platform/qt/core/gdi_objects.h"

namespace platform::core {

// SelectObject for a bitmap: only a memory DC takes one, and a bitmap sits in
// one DC at a time. Returns the bitmap it replaced, or null on failure; the
// caller ends painting on the surface the DC left, if nobody else draws there.
HGDIOBJ SelectBitmap(Dc& dc, HGDIOBJ handle, GdiObject& bitmap);
// A DC that goes lets go of its bitmap.
void ReleaseBitmapOf(const Dc& dc);

}  // namespace platform::core

// Fill colours of the vertex disks, indexed by a vertex's state: the depth-first
// search, the colouring and the clique search all show their results through it.
#pragma once

#include <cstdint>

#include "graph/annotation.h"
#include "platform/win32.h"

constexpr int kVertexPaletteSize = 17;

extern const COLORREF VertexPalette[kVertexPaletteSize];
static_assert(kFirstColourState + kColourStates <= kVertexPaletteSize);
static_assert(kUndefinedDistanceState >= kVertexPaletteSize);

// The palette entry for a state; white for a state with no entry (the colouring
// leaves -1 on the vertices it has not reached yet).
COLORREF VertexFill(int32_t state);

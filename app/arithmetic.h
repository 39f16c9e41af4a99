// Integer division that truncates toward zero. C++ division already does; the
// name says that a caller relies on it for negative values too (the grid snap
// of negative coordinates, the halving of a window size).
#pragma once

constexpr int DivideTowardZero(int dividend, int divisor) { return dividend / divisor; }

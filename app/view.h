// How each window shows the graph: a zoom and the client point that graph
// point (0, 0) lands on. The graph keeps its own pixels, the ones files,
// printing and export use; a window's DCs map them to the client with
// MM_ANISOTROPIC, and its mouse messages are mapped back before any gesture
// sees them. At 100% and origin (0, 0) no DC is mapped at all.
#pragma once

#include "graph/graph.h"
#include "platform/win32.h"

// Zoom in thousandths of a pixel per graph pixel: 1000 is 100%.
constexpr int kActualZoom = 1000;
constexpr int kLeastZoom = 100;
constexpr int kMostZoom = 8000;

struct GraphView {
  int zoom = kActualZoom;
  POINT origin{0, 0};   // where graph (0, 0) is in the client
  bool chosen = false;  // the user zoomed or panned since the window last fitted
  bool Actual() const { return zoom == kActualZoom && origin.x == 0 && origin.y == 0; }
};

// The view of the main or the output window (any other window: a view at 100%).
GraphView& ViewOf(HWND window);
// Every window back to 100%, as at start-up.
void ResetViews();
// What ends a gesture under way in the main window before its view changes
// (the gesture's backdrop and band were drawn for the old view). The program
// gives LeaveDrag at start; the view knows nothing of the gestures.
void SetLeaveGesture(bool (*leave)());

// Maps the DC's drawing through the window's view; nothing for a view at 100%.
void ApplyView(HWND window, HDC dc);
// Back to one unit a pixel, for what is drawn in client pixels over the graph
// (the status line, a legend, a step line).
void ClearView(HDC dc);
// GetDC with the view applied; released with ReleaseDC.
HDC GetViewDC(HWND window);

// The graph point under a client point (a mouse message's lParam), rounded to
// the nearest graph pixel; the client point itself at 100%.
ScreenPoint GraphPointAt(HWND window, LPARAM clientPoint);
// The client point where a graph point shows, rounded to the nearest pixel.
POINT ClientPointOf(HWND window, ScreenPoint graphPoint);
// The client box that a box of graph pixels takes in the window, a pixel more
// on each side for rounding; the box itself at 100%.
RECT ClientBoxOf(HWND window, const RECT& graphBox);
// The graph box that a client box shows, a pixel more on each side.
RECT GraphBoxOf(HWND window, const RECT& clientBox);

// The bottom of the status line as the main window's paint draws it, wrapped
// to the client's width: the band at the top that vertices keep clear of.
int StatusBandBottom();

// Whether a vertex placed at this client point would reach into the status
// band: its disk, drawn at the window's zoom, would cover the status line.
bool ReachesStatusBand(HWND window, LPARAM clientPoint);
// The same for a vertex at a graph point.
bool VertexReachesStatusBand(HWND window, ScreenPoint graphPoint);

// The grid of Snap To Grid as light dots every 60 graph pixels over the
// client rectangle, drawn in client pixels whatever the zoom (none where the
// dots would crowd closer than a few pixels). Nothing while snapping is off.
void DrawSnapGrid(HWND window, HDC dc);

// The whole graph within the window's client area below `top`, with a margin;
// at most 400%. `automatic` leaves a graph that shows whole at 100% at 100%
// and never enlarges, and keeps the user's chosen view.
void FitGraph(HWND window, int top, bool automatic);
// Bands of the output window's client that the picture keeps clear of while
// they are shown (a playback's step line and strip): every fit of that window
// leaves them out. All 0 when nothing is shown there.
void ReserveOutputBands(int top, int right, int bottom = 0);
// The zoom an automatic fit would give the graph in `area` of a client: the
// graph's own size where it lies inside the area at that size.
int AutomaticFitZoom(const RECT& area);
// The client box the window's graph is drawn in at its view; false for a
// graph without vertices.
bool GraphClientBox(HWND window, RECT* box);

// The Visualizza commands, for the window that has the focus; 1 for their
// identifiers, 0 for any other.
int OnViewCommand(HWND window, WPARAM command);
// Ctrl+wheel zooms about the pointer; the middle button drags the picture.
// True when the message was one of those and is done with.
bool OnViewMouse(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Whether a middle-button drag is under way in the window.
bool Panning(HWND window);

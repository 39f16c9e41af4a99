// What the searches leave for the drawing to show: per vertex a fill colour and
// the numbers written below its centre, per edge record its class. Drawn
// together with the graph; never stored with it. The command drivers fold a
// search's result into it.
#pragma once

#include <cstdint>

#include "graph/graph.h"
#include "platform/win32.h"

// The class of an edge record; each is drawn with its own pen. NegativeCycle
// marks the records of the cycle Bellman-Ford names, apart from the Back
// record that revealed it.
// Dimmed: an edge a spanning tree left out. Highlight is no class of a
// depth-first search: the structure searches mark with it what they single out
// (a bridge, an odd cycle, a saturated edge); Cut marks a minimum cut.
enum class EdgeClass : int32_t {
  Tree = 0,
  Back = 1,
  Cross = 2,
  Forward = 3,
  Unclassified = 4,
  NegativeCycle = 5,
  Dimmed = 6,
  Highlight = 7,
  Cut = 8,  // across a minimum cut
};

constexpr COLORREF kWhiteFill = 0xFFFFFF;
// The fill of a vertex a negative cycle reaches: the number it carries is no
// distance, since going round the cycle once more lowers it again.
constexpr COLORREF kUndefinedDistanceFill = 0xD2D2FF;
// The fill state of such a vertex in a search's steps: past the palette's
// entries, which hold only the searches' own states and colours.
constexpr int32_t kUndefinedDistanceState = 17;
// The fill of a vertex the colouring's playback has not coloured yet, or has
// taken its colour from: pale blue, so that it never reads as the first
// colour, which is white.
constexpr COLORREF kUncolouredFill = 0xFFE6D7;
constexpr int32_t kUncolouredState = 18;

// A distance that does not fit in 32 bits, as a vertex's number (or a step, or a
// snapshot) carries it: the searches that add in 64 bits write this instead, and
// the drawing shows it as kBeyond32BitsText.
// The largest value, so that keys beyond 32 bits order after every other;
// 2147483647 itself reads as beyond.
constexpr int32_t kBeyond32Bits = INT32_MAX;
constexpr const char* kBeyond32BitsText = "oltre";
// A 64-bit distance as a step carries it.
constexpr int32_t Shown32(int64_t distance) {
  return distance >= INT32_MIN && distance < INT32_MAX ? static_cast<int32_t>(distance)
                                                       : kBeyond32Bits;
}

// The fill states the searches give their vertices, as the vertex palette
// (draw/palette.h) numbers its entries: the searches name them here, below
// the drawing, and the palette holds the colour of each.
enum VertexState : int32_t {
  kWhiteState = 0,
  kDiscoveredState = 1,   // grey: reached, not done
  kFinishedState = 2,     // black: done; also a clique's members
  kFirstColourState = 3,  // the colouring's colours follow, one state each
};
// The colouring's own colours, red to dark green: kFirstColourState on.
constexpr int kColourStates = 8;

// The number of a vertex that shows none. Outside every 32-bit value, so that
// every distance a search writes shows, 32767 (Bellman Ford's "not reached",
// which its fold turns into this) included.
constexpr int64_t kNoNumber = INT64_MIN;

struct VertexAnnotation {
  COLORREF fill = kWhiteFill;
  // A 32-bit number written below the centre, or kNoNumber.
  int64_t distance = kNoNumber;
  // "discovery/finish" (or "discovery/" while unfinished) over the same box as
  // the distance when discovery is not -1.
  int32_t discovery = -1;
  int32_t finish = -1;
  // A ring just outside the outline: a vertex the search singles out (a cut
  // vertex).
  bool ring = false;
  bool operator==(const VertexAnnotation&) const = default;
};

// What the legend of the output window explains: the edge classes after a
// depth-first search, the numbers after a breadth-first search or Bellman-Ford;
// after a negative cycle also the cycle, and the Back edge that revealed it
// when that edge is not on the cycle.
// after a spanning tree the tree and the edges left out; after a topological
// order the positions.
enum class LegendKind : int32_t {
  None,
  EdgeClasses,
  Levels,
  Distances,
  NegativeCycle,
  NegativeCycleAndRelaxableEdge,
  SpanningTree,
  Order,
};

// A row of the legend that a search names for itself, after the rows of its
// LegendKind: a stroke in `pen`, a ring, or the sample text `number`, then
// `text`. A list of them ends with a row whose text is nullptr.
enum class LegendSample : int32_t { Pen, Number, Ring };
struct LegendRow {
  LegendSample sample;
  EdgeClass pen;       // for a Pen row
  const char* number;  // for a Number row
  const char* text;    // Windows-1252
};

// What the edges' labels show: each weight (in a weighted graph, as always), or
// a search's number for each record, every weight hidden meanwhile, or that
// number as a flow over the record's capacity ("3/5", the capacity being the
// weight, 1 in an unweighted graph); a record whose number is kNoDistance
// shows nothing.
enum class EdgeLabels : int32_t { Weights, Numbers, Flows };

struct Annotation {
  VertexAnnotation vertices[kMaxVertices];
  EdgeClass edges[kMaxEdgeRecords];  // by edge record id
  EdgeLabels labels = EdgeLabels::Weights;
  int32_t edgeNumbers[kMaxEdgeRecords];  // by edge record id, shown under EdgeLabels::Numbers
  int32_t source = -1;                   // the vertex drawn with the source marker, -1 for none
  int32_t target = -1;                   // the vertex drawn with the target marker, -1 for none
  LegendKind legend = LegendKind::None;
  const LegendRow* legendRows = nullptr;  // static rows; nullptr for none

  Annotation() { Clear(); }
  void Clear() {
    for (VertexAnnotation& vertex : vertices) vertex = VertexAnnotation{};
    for (EdgeClass& edge : edges) edge = EdgeClass::Unclassified;
    labels = EdgeLabels::Weights;
    for (int32_t& number : edgeNumbers) number = kNoDistance;
    source = -1;
    target = -1;
    legend = LegendKind::None;
    legendRows = nullptr;
  }
  bool operator==(const Annotation&) const = default;
  // Whether record `id` is drawn alike in both: its class and its label.
  bool EdgeAlike(const Annotation& other, int id) const {
    return edges[id] == other.edges[id] && labels == other.labels &&
           edgeNumbers[id] == other.edgeNumbers[id];
  }
};

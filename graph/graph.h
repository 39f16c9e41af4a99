// The one in-memory graph that the user edits and the algorithms annotate: type
// flags, at most 26 vertices in creation order and a 26 x 26 matrix of edge
// records. Plain classes with public fields; the drawing and the algorithms read
// and write the fields directly. No window is touched here; the drawing
// operations are defined in draw/ and the algorithms in algorithms/.
#pragma once

#include <cstdint>

#include "platform/win32.h"

constexpr int kMaxVertices = 26;
constexpr int32_t kNoDistance = 32767;

// A client-area pixel position packed as mouse messages deliver it: signed 16-bit
// x in the low half, signed 16-bit y in the high half.
struct ScreenPoint {
  uint32_t packed = 0;

  constexpr ScreenPoint() = default;
  constexpr explicit ScreenPoint(uint32_t value) : packed(value) {}
  static constexpr ScreenPoint FromLParam(LPARAM lParam) {
    return ScreenPoint(static_cast<uint32_t>(lParam));
  }
  // Keeps the low 16 bits of each coordinate, as the packing does.
  static constexpr ScreenPoint FromXY(int x, int y) {
    return ScreenPoint((static_cast<uint32_t>(x) & 0xFFFFu) |
                       ((static_cast<uint32_t>(y) & 0xFFFFu) << 16));
  }
  constexpr int X() const { return static_cast<int16_t>(packed & 0xFFFFu); }
  constexpr int Y() const { return static_cast<int16_t>(packed >> 16); }
  constexpr bool operator==(const ScreenPoint&) const = default;
};

// Bit 0 directed, bit 1 weighted, bit 8 set at construction and never cleared.
using GraphType = int32_t;

enum class EdgeClass : int32_t { Tree = 0, Back = 1, Cross = 2, Forward = 3, Unclassified = 4 };

class Graph;

class Vertex {
 public:
  Vertex(ScreenPoint position, COLORREF penColor);
  ~Vertex();
  Vertex(const Vertex&) = delete;
  Vertex& operator=(const Vertex&) = delete;

  BOOL Draw(HDC dc);

  ScreenPoint position;
  COLORREF penColor;
  char* label = nullptr;  // owned; "A" + index and a terminator
  int32_t index = 0;
  int32_t state = 0;
  int32_t discovery = -1;
  int32_t finish = -1;
  int32_t parent = -1;
  int32_t penWidth = 3;
  int32_t distance = kNoDistance;
};

class Edge {
 public:
  Edge(Vertex* from, Vertex* to, int32_t weight, Graph* owner);
  Edge(const Edge&) = delete;
  Edge& operator=(const Edge&) = delete;

  Graph* Owner() const { return owner; }
  int32_t Weight() const { return weight; }

  void MarkTree();
  void MarkBack();
  void MarkCross();
  void MarkForward();

  BOOL DrawDirected(HDC dc);
  BOOL DrawUndirected(HDC dc);

  Vertex* from;
  Vertex* to;
  COLORREF penColor = 0;
  int32_t penWidth = 2;
  Graph* owner;
  int32_t weight;
  EdgeClass edgeClass = EdgeClass::Unclassified;
};

class Graph {
 public:
  static constexpr int kNameCapacity = 4096;

  Graph(GraphType type, const char* name);
  ~Graph();
  Graph(const Graph&) = delete;
  Graph& operator=(const Graph&) = delete;

  GraphType GetType() const { return type; }
  bool IsDirected() const { return (type & 1) != 0; }
  bool IsWeighted() const { return (type & 2) != 0; }
  bool IsUndirected() const { return !IsDirected(); }
  int VertexCount() const { return vertexCount; }
  int EdgeCount() const { return edgeCount; }
  const char* Name() const { return name; }

  bool SetType(int command);
  bool AddVertex(Vertex* vertex);
  bool AddEdge(int from, int to, int32_t weight);
  Edge* EdgeAt(int from, int to) const;
  int FindVertexAt(ScreenPoint point, int32_t radius) const;

  // draw/
  BOOL Draw(HDC dc);

  // algorithms/
  void Dfs();
  void DfsVisit(int u);
  void InitSingleSource(int source);
  void Relax(int u, int v, int w);
  bool BellmanFord();
  void ResetColors();
  bool ColorFits(int v);
  bool ColorFrom(int v, int k);
  void ResetClique();
  bool CliqueFits(int a);
  bool CliqueFrom(int a, int count, int size);

  GraphType type;
  int32_t edgeCount = 0;
  int32_t vertexCount = 0;
  Edge* adjacency[kMaxVertices][kMaxVertices];
  Vertex* vertices[kMaxVertices];
  char name[kNameCapacity + 1];
  int32_t clock = 0;

 private:
  // Every record created, so that the graph can free them at exit; a directed
  // edge whose cell an undirected edge later overwrites is reachable only here.
  static constexpr int kMaxEdgeRecords = kMaxVertices * (kMaxVertices - 1);
  Edge* createdEdges_[kMaxEdgeRecords];
};

// The graph model's operations: construction, type switching, adding vertices
// and edges, lookup by cell and by point.
#include "graph/graph.h"

#include <cmath>
#include <cstring>
#include <new>

namespace {

struct EdgePen {
  COLORREF color;
  int32_t width;
};

// Indexed by EdgeClass.
constexpr EdgePen kEdgePens[] = {
    {0x4AA546, 4},  // Tree
    {0xDB470F, 2},  // Back
    {0x1721D2, 2},  // Cross
    {0xAC34B6, 2},  // Forward
    {0x000000, 2},  // Unclassified
};

void Mark(Edge& edge, EdgeClass edgeClass) {
  const EdgePen& pen = kEdgePens[static_cast<int>(edgeClass)];
  edge.edgeClass = edgeClass;
  edge.penColor = pen.color;
  edge.penWidth = pen.width;
}

}  // namespace

Vertex::Vertex(ScreenPoint position, COLORREF penColor) : position(position), penColor(penColor) {}

Vertex::~Vertex() { delete[] label; }

Edge::Edge(Vertex* from, Vertex* to, int32_t weight, Graph* owner)
    : from(from), to(to), owner(owner), weight(weight) {
  Mark(*this, EdgeClass::Unclassified);
}

void Edge::MarkTree() { Mark(*this, EdgeClass::Tree); }
void Edge::MarkBack() { Mark(*this, EdgeClass::Back); }
void Edge::MarkCross() { Mark(*this, EdgeClass::Cross); }
void Edge::MarkForward() { Mark(*this, EdgeClass::Forward); }

Graph::Graph(GraphType type, const char* name) : type(type) {
  std::strncpy(this->name, name, kNameCapacity);
  this->name[kNameCapacity] = '\0';
  for (auto& row : adjacency) {
    for (Edge*& cell : row) cell = nullptr;
  }
  for (Vertex*& vertex : vertices) vertex = nullptr;
  for (Edge*& edge : createdEdges_) edge = nullptr;
}

Graph::~Graph() {
  for (int i = 0; i < edgeCount; ++i) delete createdEdges_[i];
  for (int i = 0; i < vertexCount; ++i) delete vertices[i];
}

bool Graph::SetType(int command) {
  switch (command) {
    case 1:
    case 2:
      type |= command;
      return true;
    case 257:
    case 258:
      type &= command;
      return true;
    default:
      return false;
  }
}

bool Graph::AddVertex(Vertex* vertex) {
  if (vertexCount >= kMaxVertices) return false;
  char* label = new (std::nothrow) char[2];
  if (label == nullptr) return false;
  label[0] = static_cast<char>('A' + vertexCount);
  label[1] = '\0';
  delete[] vertex->label;
  vertex->label = label;
  vertex->index = vertexCount;
  vertices[vertexCount] = vertex;
  ++vertexCount;
  return true;
}

bool Graph::AddEdge(int from, int to, int32_t weight) {
  if (from == to) return false;
  if (adjacency[from][to] != nullptr) return false;
  // Each success fills a cell that was empty, so this never refuses; it only
  // keeps the record list in bounds whatever happens.
  if (edgeCount >= kMaxEdgeRecords) return false;
  Edge* edge = new (std::nothrow) Edge(vertices[from], vertices[to], weight, this);
  if (edge == nullptr) return false;
  createdEdges_[edgeCount] = edge;
  ++edgeCount;
  adjacency[from][to] = edge;
  if (IsUndirected()) adjacency[to][from] = edge;
  return true;
}

Edge* Graph::EdgeAt(int from, int to) const {
  if (from < 0 || from >= vertexCount || to < 0 || to >= vertexCount) return nullptr;
  return adjacency[from][to];
}

int Graph::FindVertexAt(ScreenPoint point, int32_t radius) const {
  for (int i = 0; i < vertexCount; ++i) {
    const double dx = vertices[i]->position.X() - point.X();
    const double dy = vertices[i]->position.Y() - point.Y();
    if (std::sqrt(dx * dx + dy * dy) < radius) return i;
  }
  return -1;
}

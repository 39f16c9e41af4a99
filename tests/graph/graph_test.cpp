// The graph model alone: construction, vertices, edges in both kinds of graph,
// type switching, hit testing, markers, and the invariants under random edits.
#include "graph/graph.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <set>
#include <string>

namespace {

constexpr COLORREF kBlack = 0;

// Adds vertices at distinct positions; returns the graph for chaining.
void AddVertices(Graph& graph, int count) {
  for (int i = 0; i < count; ++i) {
    auto* vertex = new Vertex(ScreenPoint::FromXY(60 * (i % 10), 60 * (i / 10)), kBlack);
    ASSERT_TRUE(graph.AddVertex(vertex));
  }
}

TEST(ScreenPointTest, HalvesAreSigned16Bit) {
  ScreenPoint p = ScreenPoint::FromXY(-5, 40000);
  EXPECT_EQ(p.X(), -5);
  EXPECT_EQ(p.Y(), 40000 - 65536);
  EXPECT_EQ(ScreenPoint::FromLParam(0x0020FFF0).X(), -16);
  EXPECT_EQ(ScreenPoint::FromLParam(0x0020FFF0).Y(), 32);
}

TEST(GraphTest, FreshGraphMatchesTheStartOfTheProgram) {
  Graph graph(257, "K\xF6nisberg");
  EXPECT_EQ(graph.GetType(), 257);
  EXPECT_TRUE(graph.IsDirected());
  EXPECT_FALSE(graph.IsWeighted());
  EXPECT_EQ(graph.VertexCount(), 0);
  EXPECT_EQ(graph.EdgeCount(), 0);
  EXPECT_STREQ(graph.Name(), "K\xF6nisberg");
  EXPECT_EQ(graph.clock, 0);
  for (int i = 0; i < kMaxVertices; ++i) {
    for (int j = 0; j < kMaxVertices; ++j) EXPECT_EQ(graph.adjacency[i][j], nullptr);
  }
}

TEST(GraphTest, NameIsCutToItsCapacity) {
  std::string longName(5000, 'x');
  longName[4095] = 'y';
  Graph graph(257, longName.c_str());
  EXPECT_EQ(std::strlen(graph.Name()), 4096u);
  EXPECT_EQ(graph.Name()[4095], 'y');
}

TEST(VertexTest, InitialFields) {
  Vertex vertex(ScreenPoint::FromXY(200, 150), 0x00C8C8);
  EXPECT_EQ(vertex.position.X(), 200);
  EXPECT_EQ(vertex.position.Y(), 150);
  EXPECT_EQ(vertex.penColor, 0x00C8C8u);
  EXPECT_EQ(vertex.label, nullptr);
  EXPECT_EQ(vertex.state, 0);
  EXPECT_EQ(vertex.discovery, -1);
  EXPECT_EQ(vertex.finish, -1);
  EXPECT_EQ(vertex.parent, -1);
  EXPECT_EQ(vertex.penWidth, 3);
  EXPECT_EQ(vertex.distance, kNoDistance);
}

TEST(GraphTest, TwentySixVerticesLabelledAToZThenRefusal) {
  Graph graph(257, "g");
  AddVertices(graph, kMaxVertices);
  for (int i = 0; i < kMaxVertices; ++i) {
    EXPECT_EQ(graph.vertices[i]->index, i);
    EXPECT_EQ(graph.vertices[i]->label, std::string(1, static_cast<char>('A' + i)));
  }
  Vertex extra(ScreenPoint::FromXY(900, 900), kBlack);
  EXPECT_FALSE(graph.AddVertex(&extra));
  EXPECT_EQ(graph.VertexCount(), kMaxVertices);
  EXPECT_EQ(extra.label, nullptr);
  EXPECT_EQ(extra.index, 0);
}

TEST(GraphTest, SelfLoopAndDuplicateAreRefused) {
  Graph graph(257, "g");
  AddVertices(graph, 3);
  EXPECT_FALSE(graph.AddEdge(2, 2, 4));
  EXPECT_EQ(graph.EdgeCount(), 0);
  EXPECT_TRUE(graph.AddEdge(0, 1, 5));
  EXPECT_FALSE(graph.AddEdge(0, 1, 9));
  EXPECT_EQ(graph.EdgeAt(0, 1)->Weight(), 5);
  EXPECT_EQ(graph.EdgeCount(), 1);
}

TEST(GraphTest, DirectedOppositeEdgesAreTwoRecords) {
  Graph graph(257, "g");
  AddVertices(graph, 2);
  EXPECT_TRUE(graph.AddEdge(0, 1, 5));
  EXPECT_TRUE(graph.AddEdge(1, 0, 7));
  EXPECT_EQ(graph.EdgeCount(), 2);
  ASSERT_NE(graph.EdgeAt(0, 1), graph.EdgeAt(1, 0));
  EXPECT_EQ(graph.EdgeAt(1, 0)->from, graph.vertices[1]);
  EXPECT_EQ(graph.EdgeAt(1, 0)->Weight(), 7);
}

TEST(GraphTest, UndirectedEdgeSharesOneRecordInBothCells) {
  Graph graph(257, "g");
  graph.SetType(258);
  AddVertices(graph, 2);
  EXPECT_TRUE(graph.AddEdge(0, 1, 5));
  Edge* edge = graph.EdgeAt(0, 1);
  ASSERT_NE(edge, nullptr);
  EXPECT_EQ(graph.EdgeAt(1, 0), edge);
  EXPECT_EQ(edge->from, graph.vertices[0]);
  EXPECT_EQ(edge->to, graph.vertices[1]);
  EXPECT_EQ(edge->Weight(), 5);
  EXPECT_EQ(edge->Owner(), &graph);
  EXPECT_FALSE(graph.AddEdge(1, 0, 7));
  EXPECT_EQ(graph.EdgeCount(), 1);
}

TEST(GraphTest, UndirectedEdgeReplacesTheReverseDirectedRecord) {
  Graph graph(257, "g");
  AddVertices(graph, 2);
  ASSERT_TRUE(graph.AddEdge(0, 1, 3));
  Edge* directed = graph.EdgeAt(0, 1);
  graph.SetType(258);
  EXPECT_TRUE(graph.AddEdge(1, 0, 4));
  EXPECT_EQ(graph.EdgeCount(), 2);
  EXPECT_NE(graph.EdgeAt(0, 1), directed);
  EXPECT_EQ(graph.EdgeAt(0, 1), graph.EdgeAt(1, 0));
  EXPECT_EQ(graph.EdgeAt(0, 1)->from, graph.vertices[1]);
}

TEST(GraphTest, EdgeAtChecksTheVertexRange) {
  Graph graph(257, "g");
  AddVertices(graph, 2);
  ASSERT_TRUE(graph.AddEdge(0, 1, 1));
  EXPECT_NE(graph.EdgeAt(0, 1), nullptr);
  EXPECT_EQ(graph.EdgeAt(0, 2), nullptr);
  EXPECT_EQ(graph.EdgeAt(2, 0), nullptr);
  EXPECT_EQ(graph.EdgeAt(-1, 0), nullptr);
  EXPECT_EQ(graph.EdgeAt(0, kMaxVertices), nullptr);
}

TEST(GraphTest, SetTypeByCommand) {
  struct Step {
    int command;
    bool result;
    GraphType type;
  };
  const Step steps[] = {
      {258, true, 256}, {2, true, 258}, {1, true, 259}, {257, true, 257},
      {3, false, 257},  {0, false, 257}, {2, true, 259}, {258, true, 258},
  };
  Graph graph(257, "g");
  for (const Step& step : steps) {
    SCOPED_TRACE(step.command);
    EXPECT_EQ(graph.SetType(step.command), step.result);
    EXPECT_EQ(graph.GetType(), step.type);
  }
  EXPECT_TRUE(graph.IsUndirected());
  EXPECT_TRUE(graph.IsWeighted());
}

TEST(GraphTest, FindVertexAtIsStrictAndPrefersTheLowestIndex) {
  Graph graph(257, "g");
  graph.AddVertex(new Vertex(ScreenPoint::FromXY(100, 100), kBlack));
  graph.AddVertex(new Vertex(ScreenPoint::FromXY(120, 100), kBlack));
  graph.AddVertex(new Vertex(ScreenPoint::FromXY(-30, 10), kBlack));
  struct Case {
    int x, y, radius, expected;
  };
  const Case cases[] = {
      {150, 100, 25, -1},  // 30 from B: outside
      {145, 100, 25, -1},  // 25 from B: not a hit, strictly less is needed
      {144, 100, 25, 1},   // 24 from B
      {110, 100, 25, 0},   // both in range: A wins
      {75, 100, 25, -1},   // exactly 25 from A
      {76, 100, 25, 0},
      {130, 140, 50, 1},   // offset (10, 40) from B
      {-30, 20, 25, 2},    // negative coordinates keep their sign
      {30, 10, 25, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " r" << c.radius);
    EXPECT_EQ(graph.FindVertexAt(ScreenPoint::FromXY(c.x, c.y), c.radius), c.expected);
  }
  Graph empty(257, "e");
  EXPECT_EQ(empty.FindVertexAt(ScreenPoint::FromXY(0, 0), 25), -1);
}

TEST(EdgeTest, MarkersSetClassColourAndWidth) {
  Graph graph(257, "g");
  AddVertices(graph, 2);
  graph.AddEdge(0, 1, 1);
  Edge* edge = graph.EdgeAt(0, 1);
  EXPECT_EQ(edge->edgeClass, EdgeClass::Unclassified);
  EXPECT_EQ(edge->penColor, 0u);
  EXPECT_EQ(edge->penWidth, 2);

  struct Case {
    void (Edge::*mark)();
    EdgeClass edgeClass;
    COLORREF color;
    int width;
  };
  const Case cases[] = {
      {&Edge::MarkTree, EdgeClass::Tree, 0x4AA546, 4},
      {&Edge::MarkBack, EdgeClass::Back, 0xDB470F, 2},
      {&Edge::MarkCross, EdgeClass::Cross, 0x1721D2, 2},
      {&Edge::MarkForward, EdgeClass::Forward, 0xAC34B6, 2},
      {&Edge::MarkTree, EdgeClass::Tree, 0x4AA546, 4},
      {&Edge::MarkBack, EdgeClass::Back, 0xDB470F, 2},  // the last one applied wins
  };
  for (const Case& c : cases) {
    (edge->*c.mark)();
    EXPECT_EQ(edge->edgeClass, c.edgeClass);
    EXPECT_EQ(edge->penColor, c.color);
    EXPECT_EQ(edge->penWidth, c.width);
  }
}

// The model's six invariants, checked against a shadow of what was accepted.
void CheckInvariants(const Graph& graph, int expectedEdges) {
  ASSERT_LE(graph.vertexCount, kMaxVertices);
  for (int i = 0; i < graph.vertexCount; ++i) {
    ASSERT_EQ(graph.vertices[i]->index, i);
    ASSERT_EQ(graph.vertices[i]->label, std::string(1, static_cast<char>('A' + i)));
  }
  for (int i = 0; i < kMaxVertices; ++i) {
    for (int j = 0; j < kMaxVertices; ++j) {
      Edge* edge = graph.adjacency[i][j];
      if (edge == nullptr) continue;
      ASSERT_NE(i, j);
      ASSERT_LT(i, graph.vertexCount);
      ASSERT_LT(j, graph.vertexCount);
      ASSERT_EQ(edge->owner, &graph);
      const bool asStored = edge->from == graph.vertices[i] && edge->to == graph.vertices[j];
      const bool reverseShared = edge->from == graph.vertices[j] &&
                                 edge->to == graph.vertices[i] && graph.adjacency[j][i] == edge;
      ASSERT_TRUE(asStored || reverseShared) << i << "," << j;
    }
  }
  ASSERT_EQ(graph.edgeCount, expectedEdges);
}

TEST(GraphTest, RandomEditsKeepTheInvariants) {
  for (unsigned seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    Graph graph(257, "g");
    int accepted = 0;
    std::set<Edge*> records;
    for (int step = 0; step < 300; ++step) {
      switch (random() % 4) {
        case 0: {
          auto* vertex = new Vertex(ScreenPoint::FromXY(random() % 800, random() % 600), kBlack);
          if (!graph.AddVertex(vertex)) {
            ASSERT_EQ(graph.VertexCount(), kMaxVertices);
            delete vertex;
          }
          break;
        }
        case 1:
        case 2: {
          if (graph.VertexCount() == 0) break;
          const int from = random() % graph.VertexCount();
          const int to = random() % graph.VertexCount();
          const bool free = from != to && graph.adjacency[from][to] == nullptr;
          ASSERT_EQ(graph.AddEdge(from, to, static_cast<int32_t>(random())), free);
          if (free) {
            ++accepted;
            ASSERT_TRUE(records.insert(graph.adjacency[from][to]).second);
          }
          break;
        }
        default: {
          const int commands[] = {1, 2, 257, 258, 0, 3};
          graph.SetType(commands[random() % 6]);
          ASSERT_EQ(graph.GetType() & ~0x103, 0);
          ASSERT_NE(graph.GetType() & 0x100, 0);
          break;
        }
      }
      CheckInvariants(graph, accepted);
    }
  }
}

}  // namespace

// The graph model alone: construction, vertices, edges in both kinds of graph,
// type switching, hit testing, editing, copying, and the invariants under
// random edits.
#include "graph/graph.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Places the vertices on a grid 60 pixels apart, ten to a row, so all of them are distinct. An
// ASSERT that fails here leaves only this helper; the test that called it goes on.
void AddVertices(Graph& graph, int count) {
  for (int i = 0; i < count; ++i) {
    ASSERT_TRUE(graph.AddVertex(ScreenPoint::FromXY(60 * (i % 10), 60 * (i / 10))));
  }
}

TEST(ScreenPointTest, HalvesAreSigned16Bit) {
  ScreenPoint p = ScreenPoint::FromXY(-5, 40000);
  EXPECT_EQ(p.X(), -5);
  // 40000 does not fit in a signed 16-bit half and wraps to 40000 - 65536 = -25536.
  EXPECT_EQ(p.Y(), 40000 - 65536);
  // The low word FFF0 is x, and read as signed it is -16. The high word 0020 is y, 32.
  EXPECT_EQ(ScreenPoint::FromLParam(0x0020FFF0).X(), -16);
  EXPECT_EQ(ScreenPoint::FromLParam(0x0020FFF0).Y(), 32);
}

TEST(GraphTest, FreshGraphIsDirectedUnweightedAndEmpty) {
  Graph graph("K\xF6nisberg");
  EXPECT_TRUE(graph.IsDirected());
  EXPECT_FALSE(graph.IsWeighted());
  EXPECT_EQ(graph.VertexCount(), 0);
  EXPECT_EQ(graph.EdgeCount(), 0);
  EXPECT_STREQ(graph.Name(), "K\xF6nisberg");
  EXPECT_EQ(graph.EdgeAt(0, 1), nullptr);
}

TEST(GraphTest, TwentySixVerticesNamedAToZThenRefusal) {
  Graph graph("g");
  AddVertices(graph, kMaxVertices);
  EXPECT_EQ(Graph::VertexName(0), 'A');
  EXPECT_EQ(Graph::VertexName(25), 'Z');
  EXPECT_FALSE(graph.AddVertex(ScreenPoint::FromXY(900, 900)));
  EXPECT_EQ(graph.VertexCount(), kMaxVertices);
  // Index 25 is in column 5 of row 2 of the grid, at (5 * 60, 2 * 60), and the refused vertex has
  // not replaced it.
  EXPECT_EQ(graph.Position(25), ScreenPoint::FromXY(300, 120));
}

TEST(GraphTest, SelfLoopDuplicateAndStrangersAreRefused) {
  Graph graph("g");
  AddVertices(graph, 3);
  EXPECT_FALSE(graph.AddEdge(2, 2, 4));
  // With three vertices the valid indices are 0 to 2, so 3 is the first one outside.
  EXPECT_FALSE(graph.AddEdge(0, 3, 4));
  EXPECT_FALSE(graph.AddEdge(-1, 0, 4));
  EXPECT_EQ(graph.EdgeCount(), 0);
  EXPECT_TRUE(graph.AddEdge(0, 1, 5));
  // A repeated edge is refused and does not update the one in place: the weight stays 5 and not 9.
  // Changing it is the work of SetWeight.
  EXPECT_FALSE(graph.AddEdge(0, 1, 9));
  EXPECT_EQ(graph.EdgeAt(0, 1)->weight, 5);
  EXPECT_EQ(graph.EdgeCount(), 1);
}

TEST(GraphTest, DirectedOppositeEdgesAreTwoRecords) {
  Graph graph("g");
  AddVertices(graph, 2);
  EXPECT_TRUE(graph.AddEdge(0, 1, 5));
  EXPECT_TRUE(graph.AddEdge(1, 0, 7));
  EXPECT_EQ(graph.EdgeCount(), 2);
  // Each direction has a cell and a record of its own, so both can carry different weights.
  EXPECT_NE(graph.EdgeId(0, 1), graph.EdgeId(1, 0));
  EXPECT_EQ(*graph.EdgeAt(1, 0), (Edge{1, 0, 7}));
}

TEST(GraphTest, UndirectedEdgeSharesOneRecordInBothCells) {
  Graph graph("g");
  graph.SetDirected(false);
  AddVertices(graph, 2);
  EXPECT_TRUE(graph.AddEdge(0, 1, 5));
  EXPECT_EQ(graph.EdgeId(1, 0), graph.EdgeId(0, 1));
  // Read from the other side, the record still gives the ends in the order in which the edge was
  // added.
  EXPECT_EQ(*graph.EdgeAt(1, 0), (Edge{0, 1, 5}));
  // The cell (1, 0) was filled by the first edge, so the reverse counts as a duplicate here,
  // unlike in a directed graph.
  EXPECT_FALSE(graph.AddEdge(1, 0, 7));
  EXPECT_EQ(graph.EdgeCount(), 1);
}

TEST(GraphTest, UndirectedEdgeTakesTheCellOfTheReverseDirectedRecord) {
  Graph graph("g");
  AddVertices(graph, 2);
  ASSERT_TRUE(graph.AddEdge(0, 1, 3));
  const int directed = graph.EdgeId(0, 1);
  graph.SetDirected(false);
  // The old record holds only (0, 1), so (1, 0) is free and the edge is accepted. It then takes
  // both cells and the old record is left with none.
  EXPECT_TRUE(graph.AddEdge(1, 0, 4));
  // Records are counted, not cells, so the one that no cell holds is still included.
  EXPECT_EQ(graph.EdgeCount(), 2);
  EXPECT_NE(graph.EdgeId(0, 1), directed);
  EXPECT_EQ(graph.EdgeId(0, 1), graph.EdgeId(1, 0));
  EXPECT_EQ(graph.EdgeAt(0, 1)->from, 1);
  // The record no cell holds goes with the next removal.
  ASSERT_TRUE(graph.RemoveEdge(0, 1));
  EXPECT_EQ(graph.EdgeCount(), 0);
}

TEST(GraphTest, TypeFlagsAreIndependent) {
  Graph graph("g");
  graph.SetDirected(false);
  graph.SetWeighted(true);
  EXPECT_TRUE(graph.IsUndirected());
  EXPECT_TRUE(graph.IsWeighted());
  graph.SetDirected(true);
  EXPECT_TRUE(graph.IsDirected());
  EXPECT_TRUE(graph.IsWeighted());
}

TEST(GraphTest, EdgeIdChecksTheVertexRange) {
  Graph graph("g");
  AddVertices(graph, 2);
  ASSERT_TRUE(graph.AddEdge(0, 1, 1));
  EXPECT_NE(graph.EdgeAt(0, 1), nullptr);
  // Index 2 is below kMaxVertices but past the two vertices present, while -1 and kMaxVertices lie
  // outside what any graph can hold. All of them must give the same answer as a missing edge.
  for (auto [from, to] : {std::pair{0, 2}, {2, 0}, {-1, 0}, {0, kMaxVertices}}) {
    EXPECT_EQ(graph.EdgeId(from, to), Graph::kNoEdge) << from << "," << to;
    EXPECT_EQ(graph.EdgeAt(from, to), nullptr);
  }
}

TEST(GraphTest, FindVertexAtIsStrictAndPrefersTheLowestIndex) {
  Graph graph("g");
  graph.AddVertex(ScreenPoint::FromXY(100, 100));
  graph.AddVertex(ScreenPoint::FromXY(120, 100));
  graph.AddVertex(ScreenPoint::FromXY(-30, 10));
  struct Case {
    int x, y, radius, expected;
  };
  // The distance must be less than the radius. The point (130, 140) is exactly 50 from A, since 30
  // and 40 give 2500, but B has 100 + 1600 = 1700 and is hit. The point (30, 10) mirrors the third
  // vertex at (-30, 10), so a lost sign would turn that miss into a hit.
  const Case cases[] = {
      {150, 100, 25, -1},                     // 30 from B: outside
      {145, 100, 25, -1},                     // 25 from B: not a hit, strictly less is needed
      {144, 100, 25, 1},                      // 24 from B
      {110, 100, 25, 0},                      // both in range: A wins
      {75, 100, 25, -1},                      // exactly 25 from A
      {76, 100, 25, 0},   {130, 140, 50, 1},  // offset (10, 40) from B
      {-30, 20, 25, 2},                       // negative coordinates keep their sign
      {30, 10, 25, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " r" << c.radius);
    EXPECT_EQ(graph.FindVertexAt(ScreenPoint::FromXY(c.x, c.y), c.radius), c.expected);
  }
  Graph empty("e");
  EXPECT_EQ(empty.FindVertexAt(ScreenPoint::FromXY(0, 0), 25), -1);
}

TEST(GraphEditTest, RemovingAVertexShiftsTheLaterOnesAndTheirEdges) {
  Graph graph("g");
  AddVertices(graph, 4);
  ASSERT_TRUE(graph.AddEdge(0, 1, 10));  // A-B goes with B
  ASSERT_TRUE(graph.AddEdge(2, 3, 23));
  ASSERT_TRUE(graph.AddEdge(3, 0, 30));
  ASSERT_TRUE(graph.AddEdge(1, 3, 13));  // goes with B
  const ScreenPoint c = graph.Position(2);
  // C and D move down to 1 and 2, so the edge 2-3 becomes 1-2 and 3-0 becomes 2-0. The two edges
  // that touch B disappear.
  ASSERT_TRUE(graph.RemoveVertex(1));
  EXPECT_EQ(graph.VertexCount(), 3);
  EXPECT_EQ(graph.Position(1), c);
  EXPECT_EQ(graph.EdgeCount(), 2);
  EXPECT_EQ(*graph.EdgeAt(1, 2), (Edge{1, 2, 23}));
  EXPECT_EQ(*graph.EdgeAt(2, 0), (Edge{2, 0, 30}));
  EXPECT_EQ(graph.EdgeAt(0, 1), nullptr);
  EXPECT_EQ(graph.EdgeAt(0, 2), nullptr);
  EXPECT_FALSE(graph.RemoveVertex(3));
  EXPECT_TRUE(graph.AddVertex(ScreenPoint::FromXY(500, 500)));
  // The cell (2, 3) belonged to the edge from C to D before the removal. The new vertex takes
  // index 3 again and must not inherit it.
  EXPECT_EQ(graph.EdgeAt(2, 3), nullptr);
}

TEST(GraphEditTest, RemovingAnUndirectedEdgeEmptiesBothCells) {
  Graph graph("g");
  graph.SetDirected(false);
  AddVertices(graph, 3);
  ASSERT_TRUE(graph.AddEdge(0, 1, 1));
  ASSERT_TRUE(graph.AddEdge(1, 2, 2));
  ASSERT_TRUE(graph.RemoveEdge(1, 0));
  EXPECT_FALSE(graph.HasEdge(0, 1));
  EXPECT_FALSE(graph.HasEdge(1, 0));
  EXPECT_EQ(graph.EdgeCount(), 1);
  // The remaining record moves into the gap and now has id 0, so ids held from before a removal
  // cannot be relied on afterwards.
  EXPECT_EQ(graph.EdgeId(2, 1), 0);
  EXPECT_EQ(*graph.EdgeAt(2, 1), (Edge{1, 2, 2}));
  EXPECT_FALSE(graph.RemoveEdge(1, 0));
}

TEST(GraphEditTest, MoveAndReweigh) {
  Graph graph("g");
  AddVertices(graph, 2);
  ASSERT_TRUE(graph.AddEdge(0, 1, 1));
  EXPECT_TRUE(graph.MoveVertex(1, ScreenPoint::FromXY(-7, 400)));
  EXPECT_EQ(graph.Position(1), ScreenPoint::FromXY(-7, 400));
  EXPECT_FALSE(graph.MoveVertex(2, ScreenPoint::FromXY(0, 0)));
  // Written as a subtraction because 2147483648 does not fit in an int, and the minus sign would
  // be applied only afterwards.
  EXPECT_TRUE(graph.SetWeight(0, 1, -2147483647 - 1));
  EXPECT_EQ(graph.EdgeAt(0, 1)->weight, -2147483647 - 1);
  // The edge is directed from 0 to 1, so there is nothing to reweigh in the opposite cell.
  EXPECT_FALSE(graph.SetWeight(1, 0, 5));
}

TEST(GraphEditTest, ACopyIsIndependentAndEqualUntilChanged) {
  Graph graph("g");
  AddVertices(graph, 3);
  ASSERT_TRUE(graph.AddEdge(0, 2, 4));
  const Graph copy = graph;
  EXPECT_EQ(copy, graph);
  graph.SetWeight(0, 2, 5);
  EXPECT_NE(copy, graph);
  // The change to the original must not reach the copy, so the two cannot share their records.
  EXPECT_EQ(copy.EdgeAt(0, 2)->weight, 4);
}

// The model's invariants, checked against a shadow matrix of what was accepted
// (the id of the record in each cell, by the shadow's own numbering).
struct Shadow {
  int vertices = 0;
  bool directed = true;
  int cell[kMaxVertices][kMaxVertices];
  // Ids are handed out once and not reused after a removal, so the array must have room for every
  // edge accepted in one run, at most one per step.
  Edge record[4 * kMaxEdgeRecords];
  int records = 0;
  Shadow() {
    for (auto& row : cell) {
      // Here -1 means an empty cell, and CheckAgainst matches it with kNoEdge.
      for (int& c : row) c = -1;
    }
  }
};

// Compares cell by cell over the full matrix, so the cells beyond the present vertices must be
// empty too. A failed ASSERT leaves only this function, which is why the caller asks
// HasFatalFailure afterwards.
void CheckAgainst(const Graph& graph, const Shadow& shadow) {
  ASSERT_EQ(graph.VertexCount(), shadow.vertices);
  // Holds the graph's id for each shadow id. The graph renumbers its records on removal and the
  // shadow does not, so the ids cannot be compared directly.
  int mapped[4 * kMaxEdgeRecords];
  for (int& m : mapped) m = -1;
  for (int i = 0; i < kMaxVertices; ++i) {
    for (int j = 0; j < kMaxVertices; ++j) {
      const int id = graph.EdgeId(i, j);
      const int expected = shadow.cell[i][j];
      ASSERT_EQ(id == Graph::kNoEdge, expected == -1) << i << "," << j;
      if (id == Graph::kNoEdge) continue;
      ASSERT_NE(i, j);
      ASSERT_LT(id, graph.RecordCount());
      // One record in the shadow is one record in the graph.
      if (mapped[expected] == -1) mapped[expected] = id;
      ASSERT_EQ(mapped[expected], id) << i << "," << j;
      ASSERT_EQ(graph.Record(id), shadow.record[expected]) << i << "," << j;
    }
  }
}

TEST(GraphTest, RandomEditsKeepTheInvariants) {
  for (unsigned seed = 1; seed <= 200; ++seed) {
    // The seed in the trace is enough to repeat a failing run.
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    Graph graph("g");
    Shadow shadow;
    for (int step = 0; step < 300; ++step) {
      const int n = shadow.vertices;
      // The guard keeps the remainder from dividing by zero in an empty graph.
      const int from = n == 0 ? 0 : static_cast<int>(random() % n);
      const int to = n == 0 ? 0 : static_cast<int>(random() % n);
      switch (random() % 8) {
        case 0:
          ASSERT_EQ(graph.AddVertex(ScreenPoint::FromXY(random() % 800, random() % 600)),
                    n < kMaxVertices);
          if (n < kMaxVertices) ++shadow.vertices;
          break;
        case 1:
        case 2:
        case 3: {
          if (n == 0) break;
          // Looks only at the cell in the direction asked for. The reverse may be taken by a
          // directed record, and the edge is accepted all the same.
          const bool free = from != to && shadow.cell[from][to] == -1;
          const int32_t weight = static_cast<int32_t>(random());
          ASSERT_EQ(graph.AddEdge(from, to, weight), free);
          if (!free) break;
          const int id = shadow.records++;
          shadow.record[id] = Edge{from, to, weight};
          shadow.cell[from][to] = id;
          // May overwrite the cell of an earlier directed record, which then has none, as in the
          // graph itself.
          if (!shadow.directed) shadow.cell[to][from] = id;
          break;
        }
        case 4: {
          const bool has = n > 0 && shadow.cell[from][to] != -1;
          ASSERT_EQ(graph.RemoveEdge(from, to), has);
          if (!has) break;
          const int id = shadow.cell[from][to];
          // Empties each cell with this id, which is one for a directed edge and two for an
          // undirected one. The shadow's record stays in its array, but nothing refers to it any
          // more.
          for (auto& row : shadow.cell) {
            for (int& c : row) c = c == id ? -1 : c;
          }
          break;
        }
        case 5: {
          // Goes ahead only one time in four, so about one step in 32 removes a vertex against one
          // in eight that adds one, and the graphs can grow.
          if (n == 0 || random() % 4 != 0) break;
          ASSERT_TRUE(graph.RemoveVertex(from));
          for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
              // Cells move up and left in place. The source is at the same position or later in
              // the loop, so it is read before it is overwritten. With four vertices and from = 1,
              // the cell (1, 2) takes the value of (2, 3), and the last row and column become
              // empty.
              const int si = i < from ? i : i + 1;
              const int sj = j < from ? j : j + 1;
              shadow.cell[i][j] = (i < n - 1 && j < n - 1) ? shadow.cell[si][sj] : -1;
            }
          }
          // Ends past the removed vertex move down by one, like the vertices. Records that touched
          // it are in no cell now, so what they contain no longer matters.
          for (int id = 0; id < shadow.records; ++id) {
            Edge& e = shadow.record[id];
            if (e.from > from) --e.from;
            if (e.to > from) --e.to;
          }
          --shadow.vertices;
          break;
        }
        case 6:
          if (n > 0 && shadow.cell[from][to] != -1) {
            const int32_t weight = static_cast<int32_t>(random());
            ASSERT_TRUE(graph.SetWeight(from, to, weight));
            // One record serves both cells of an undirected edge, so one change covers both
            // directions.
            shadow.record[shadow.cell[from][to]].weight = weight;
          }
          break;
        default:
          // Only the flag changes in the shadow. The check that follows thus also proves that
          // switching the type leaves the existing cells alone.
          shadow.directed = random() % 2 == 0;
          graph.SetDirected(shadow.directed);
          break;
      }
      // Runs after every step, so a broken invariant is reported at the edit that broke it and not
      // at the end of the run.
      CheckAgainst(graph, shadow);
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace

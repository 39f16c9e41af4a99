// "&Elimina" and "&Modifica Peso": a click on a vertex deletes it with its edges
// and the later vertices move down one letter; a click on an edge, its curve or
// its label, deletes the edge or asks for its weight again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/globals.h"
#include "app/graph_changes.h"
#include "draw/geometry.h"
#include "resources/resource.h"
#include "tests/app/editing_input.h"
#include "tests/app/support.h"

namespace {

using namespace editing_test;
using app_test::RunProgram;
using app_test::VertexCentre;

POINT Centre(int index) { return POINT{g_graph.Position(index).X(), g_graph.Position(index).Y()}; }

// A point on the drawn curve of a directed edge: the middle of its Bezier.
POINT CurveMiddle(int from, int to) {
  const DirectedEdgeShape shape =
      ShapeDirectedEdge(Centre(from), Centre(to), g_graph.HasEdge(to, from));
  const POINT a = Centre(from);
  const POINT b = Centre(to);
  return POINT{(a.x + 6 * shape.control.x + b.x) / 8, (a.y + 6 * shape.control.y + b.y) / 8};
}

POINT Label(int from, int to) {
  return ShapeDirectedEdge(Centre(from), Centre(to), g_graph.HasEdge(to, from)).labelPoint;
}

// The vertex letters the last repaint drew, each with the centre of its box.
std::vector<std::pair<std::string, POINT>> LettersPainted() {
  std::vector<std::pair<std::string, POINT>> letters;
  for (const pt::GdiRecord& record : pt::Recorded()) {
    if (record.op != pt::GdiOp::DrawText || record.rect.right - record.rect.left != 16) continue;
    if (record.text.size() != 1 || record.text[0] < 'A' || record.text[0] > 'Z') continue;
    letters.push_back({record.text, POINT{(record.rect.left + record.rect.right) / 2,
                                          (record.rect.top + record.rect.bottom) / 2}});
  }
  return letters;
}

// A B C D in a directed weighted ring, A->B 1, B->C 2, C->D 3, D->A 4.
void StartRing() {
  app_test::AddVertices(4);
  app_test::Choose(IDM_WEIGHTED);
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(g_graph.AddEdge(i, (i + 1) % 4, i + 1));
  g_history.Clear();
}

TEST(DeleteMode, AVertexInTheMiddleGoesWithItsEdgesAndTheLaterOnesMoveDownALetter) {
  RunProgram({[] {
    StartRing();
    app_test::Choose(IDM_DELETE);
    EXPECT_EQ(g_editMode, kModeDelete);
    EXPECT_TRUE(app_test::IsChecked(IDM_DELETE));
    EXPECT_NE(std::string(g_statusText).find("scalano di una lettera"), std::string::npos);
    const POINT c = VertexCentre(2);
    const POINT d = VertexCentre(3);

    pt::StartRecording();
    Click(VertexCentre(1));
    EXPECT_EQ(g_graph.VertexCount(), 3);
    EXPECT_EQ(g_graph.EdgeCount(), 2);
    EXPECT_EQ(Centre(1).x, c.x) << "C is B now";
    EXPECT_EQ(Centre(2).x, d.x);
    ASSERT_NE(g_graph.EdgeAt(1, 2), nullptr);
    EXPECT_EQ(g_graph.EdgeAt(1, 2)->weight, 3);
    ASSERT_NE(g_graph.EdgeAt(2, 0), nullptr);
    EXPECT_EQ(g_graph.EdgeAt(2, 0)->weight, 4);
    EXPECT_EQ(g_history.UndoCount(), 1);

    const auto letters = LettersPainted();
    ASSERT_EQ(letters.size(), 3u);
    EXPECT_EQ(letters[1].first, "B");
    EXPECT_NEAR(letters[1].second.x, c.x, 12) << "B is drawn where C was";
    EXPECT_EQ(letters[2].first, "C");
    EXPECT_NEAR(letters[2].second.x, d.x, 12);
  }});
}

TEST(DeleteMode, AClickOnACurveOrALabelDeletesThatEdgeOnly) {
  RunProgram({[] {
    StartRing();
    ASSERT_TRUE(g_graph.AddEdge(1, 0, 9));  // A->B and B->A bulge apart
    app_test::Choose(IDM_DELETE);

    Click(CurveMiddle(1, 0));
    EXPECT_FALSE(g_graph.HasEdge(1, 0));
    EXPECT_TRUE(g_graph.HasEdge(0, 1));
    Click(Label(2, 3));
    EXPECT_FALSE(g_graph.HasEdge(2, 3));
    EXPECT_EQ(g_graph.EdgeCount(), 3);
    EXPECT_EQ(g_graph.VertexCount(), 4);
    EXPECT_EQ(g_history.UndoCount(), 2);

    Click(POINT{VertexCentre(0).x + 60, VertexCentre(0).y + 60});  // empty paper
    EXPECT_EQ(g_graph.EdgeCount(), 3);
    EXPECT_EQ(g_history.UndoCount(), 2);
  }});
}

// The undirected record sits in both cells; deleting it empties both.
TEST(DeleteMode, AnUndirectedEdgeLeavesBothCells) {
  RunProgram({[] {
    app_test::AddVertices(3);
    app_test::Choose(IDM_UNDIRECTED);
    ASSERT_TRUE(g_graph.AddEdge(0, 1, 1));
    ASSERT_TRUE(g_graph.AddEdge(2, 1, 1));
    app_test::Choose(IDM_DELETE);
    const POINT a = VertexCentre(0);
    const POINT b = VertexCentre(1);
    Click(POINT{(a.x + b.x) / 2, (a.y + b.y) / 2 + 3});
    EXPECT_FALSE(g_graph.HasEdge(0, 1));
    EXPECT_FALSE(g_graph.HasEdge(1, 0));
    EXPECT_TRUE(g_graph.HasEdge(1, 2));
    EXPECT_EQ(g_graph.EdgeCount(), 1);
  }});
}

std::string FieldText(HWND dialog) {
  char text[64] = "unread";
  GetDlgItemTextA(dialog, IDC_WEIGHT_EDIT, text, sizeof text);
  return text;
}

// The field opens with the weight selected, so typing replaces it: "7" gives
// 7, not 427.
TEST(ReweighMode, TheDialogOpensWithTheCurrentWeightSelected) {
  RunProgram({[] {
    StartRing();
    g_graph.SetWeight(2, 3, 42);
    app_test::Choose(IDM_REWEIGH);
    EXPECT_EQ(g_editMode, kModeReweigh);
    std::string shown;
    pt::SetDialogResponder([&shown](HWND dialog) {
      shown = FieldText(dialog);
      pt::TypeText(dialog, "7");
      pt::KeyClick(dialog, VK_RETURN);
    });
    Click(Label(2, 3));
    EXPECT_EQ(shown, "42");
    EXPECT_EQ(g_graph.EdgeAt(2, 3)->weight, 7);
    EXPECT_EQ(g_history.UndoCount(), 1);
    EXPECT_EQ(g_editMode, kModeReweigh);

    pt::SetDialogResponder([](HWND dialog) {
      pt::TypeText(dialog, "1");
      pt::KeyClick(dialog, VK_ESCAPE);
    });
    Click(CurveMiddle(2, 3));
    EXPECT_EQ(g_graph.EdgeAt(2, 3)->weight, 7) << "a cancel changes nothing";
    EXPECT_EQ(g_history.UndoCount(), 1);

    app_test::Choose(IDM_UNDO);
    EXPECT_EQ(g_graph.EdgeAt(2, 3)->weight, 42);
    pt::SetDialogResponder(nullptr);
  }});
}

TEST(ReweighMode, AnUnweightedGraphAnswersWithAWarning) {
  RunProgram({[] {
    StartRing();
    app_test::Choose(IDM_UNWEIGHTED);
    app_test::Choose(IDM_REWEIGH);
    int opened = 0;
    pt::SetDialogResponder([&opened](HWND dialog) {
      ++opened;
      pt::KeyClick(dialog, VK_ESCAPE);
    });
    const size_t boxes = app_test::Boxes().size();
    Click(CurveMiddle(0, 1));
    EXPECT_EQ(opened, 0);
    ASSERT_EQ(app_test::Boxes().size(), boxes + 1);
    EXPECT_EQ(app_test::Boxes().back().style, static_cast<UINT>(MB_ICONWARNING));
    EXPECT_EQ(g_graph.EdgeAt(0, 1)->weight, 1);
    pt::SetDialogResponder(nullptr);
  }});
}

}  // namespace

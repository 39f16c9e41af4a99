// The edge-weight dialog as the edge gesture opens it in a weighted graph: what
// the user sees when it opens, the typed weight, and the ways to cancel it.
#include "app/weight_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "app/globals.h"
#include "resources/resource.h"
#include "tests/app/editing_input.h"
#include "tests/app/support.h"

namespace {

using namespace editing_test;
using app_test::RunProgram;
using app_test::VertexCentre;

void StartWeightedEdgeMode(int vertices) {
  app_test::AddVertices(vertices);
  app_test::Choose(IDM_WEIGHTED);
  app_test::Choose(IDM_ADD_EDGE);
  ASSERT_TRUE(g_graph.IsWeighted());
}

std::string FieldText(HWND dialog) {
  char text[64] = "unread";
  GetDlgItemTextA(dialog, IDC_WEIGHT_EDIT, text, sizeof text);
  return text;
}

// Under the offscreen platform a dialog's frame gains its margins (2 pixels a
// side) only when it is first shown, after WM_INITDIALOG has placed it; its
// centre as shown may then lie this far from where the placement put it.
constexpr int kFrameSlack = 2;

void ExpectCentredOverClientArea(HWND dialog, int slack) {
  RECT frame{};
  GetWindowRect(dialog, &frame);
  RECT client{};
  GetClientRect(g_mainWindow, &client);
  POINT centre{client.right / 2, client.bottom / 2};
  ClientToScreen(g_mainWindow, &centre);
  EXPECT_NEAR(frame.left, centre.x - (frame.right - frame.left) / 2, slack);
  EXPECT_NEAR(frame.top, centre.y - (frame.bottom - frame.top) / 2, slack);
}

void Confirm(HWND dialog, const char* text) {
  pt::TypeText(GetDlgItem(dialog, IDC_WEIGHT_EDIT), text);
  pt::KeyClick(dialog, VK_RETURN);
}

// The typing goes to the dialog, not to the field: it lands in the field only
// if the field holds the keyboard focus.
TEST(WeightDialog, OpensEmptyFocusedAndCentredOverTheClientArea) {
  RunProgram({[] {
    StartWeightedEdgeMode(3);
    int opened = 0;
    pt::SetDialogResponder([&opened](HWND dialog) {
      ++opened;
      EXPECT_EQ(app_test::WindowTitle(dialog), "Peso dell'arco");
      EXPECT_EQ(FieldText(dialog), "");
      ExpectCentredOverClientArea(dialog, kFrameSlack);

      // While it is open the gesture is over but the edge not yet added.
      EXPECT_EQ(g_editMode, kModePickSource);
      EXPECT_EQ(app_test::LastStatusPainted(), "Immettere il peso dell'arco");
      EXPECT_EQ(g_graph.EdgeCount(), opened - 1);
      EXPECT_FALSE(IsWindowEnabled(g_mainWindow));
      pt::TypeText(dialog, "42");
      pt::KeyClick(dialog, VK_RETURN);
    });
    Drag(VertexCentre(0), VertexCentre(1));
    EXPECT_EQ(g_graph.EdgeAt(0, 1)->weight, 42);
    Drag(VertexCentre(0), VertexCentre(2));  // empty again after "42" was typed
    EXPECT_EQ(g_graph.EdgeAt(0, 2)->weight, 42);
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(IsWindowEnabled(g_mainWindow));
    pt::SetDialogResponder(nullptr);
  }});
}

struct TypedCase {
  const char* typed;
  int32_t weight;
};

const TypedCase kTypedCases[] = {
    {"12", 12},
    {" -7 ", -7},
    {"+5", 5},
    {"2147483647", 2147483647},
    {"-2147483648", -2147483647 - 1},
};

TEST(WeightDialog, EnterStoresTheParsedWeightOnTheNewEdge) {
  RunProgram({[] {
    constexpr int kCases = sizeof kTypedCases / sizeof kTypedCases[0];
    StartWeightedEdgeMode(kCases + 1);
    for (int i = 0; i < kCases; ++i) {
      const TypedCase& c = kTypedCases[i];
      SCOPED_TRACE(c.typed);
      g_pendingWeight = 999;
      pt::SetDialogResponder([&c](HWND dialog) { Confirm(dialog, c.typed); });
      Drag(VertexCentre(i + 1), VertexCentre(0));
      EXPECT_EQ(g_pendingWeight, c.weight);
      const Edge* edge = g_graph.EdgeAt(i + 1, 0);
      ASSERT_NE(edge, nullptr);
      EXPECT_EQ(edge->weight, c.weight);
      EXPECT_STREQ(g_statusText, "Selezionare il vertice di partenza dell'arco");
    }
  }});
}

// A text that is no weight keeps the dialog open: the line under the field
// says why, the field holds the text selected, a beep; nothing else changes,
// and Escape then adds no edge. Set rather than typed, since the field takes
// only what fits its width.
TEST(WeightDialog, RefusesATextThatIsNoWeight) {
  const std::string refused[] = {"abc",
                                 "",
                                 "1.5",
                                 "12abc",
                                 "2147483648",
                                 "\xE2\x88\x92"
                                 "1",
                                 std::string(4095, '9')};
  RunProgram({[&refused] {
    StartWeightedEdgeMode(2);
    for (const std::string& text : refused) {
      SCOPED_TRACE(text.substr(0, 12));
      g_pendingWeight = 37;
      const Graph before = g_graph;
      bool checked = false;
      pt::SetDialogResponder([&](HWND dialog) {
        char reason[128] = "unread";
        GetDlgItemTextA(dialog, IDC_WEIGHT_REASON, reason, sizeof reason);
        EXPECT_STREQ(reason, "");
        SetDlgItemTextA(dialog, IDC_WEIGHT_EDIT, text.c_str());
        const int beeps = pt::BeepCount();
        pt::KeyClick(dialog, VK_RETURN);
        pt::RunSoon([&text, &before, &checked, dialog, beeps] {
          checked = true;
          EXPECT_TRUE(IsWindow(dialog));
          char reason[128] = "unread";
          GetDlgItemTextA(dialog, IDC_WEIGHT_REASON, reason, sizeof reason);
          EXPECT_STREQ(reason, "Peso non valido: un numero intero tra -2147483648 e 2147483647");
          EXPECT_EQ(pt::BeepCount(), beeps + 1);
          EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_WEIGHT_EDIT));
          const auto length = static_cast<WORD>(text.size());
          EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_WEIGHT_EDIT, EM_GETSEL, 0, 0),
                    MAKELONG(0, length));
          EXPECT_EQ(g_graph, before);
          EXPECT_EQ(g_pendingWeight, 37);
          pt::KeyClick(dialog, VK_ESCAPE);
        });
      });
      Drag(VertexCentre(0), VertexCentre(1));
      EXPECT_TRUE(checked);
      EXPECT_EQ(g_graph, before);
      EXPECT_EQ(g_pendingWeight, 37);
      EXPECT_EQ(g_editMode, kModePickSource);
    }
    pt::SetDialogResponder(nullptr);
  }});
}

// Every way of cancelling adds no edge, returns to picking a source and keeps
// g_pendingWeight; a confirmed weight after them still lands on its edge.
TEST(WeightDialog, CancelAddsNoEdgeAndKeepsThePendingWeight) {
  const struct {
    const char* name;
    std::function<void(HWND)> answer;
  } cases[] = {
      {"Escape", [](HWND dialog) { pt::KeyClick(dialog, VK_ESCAPE); }},
      {"the close box", [](HWND dialog) { pt::RequestClose(dialog); }},
      {"Annulla",
       [](HWND dialog) {
         HWND button = GetDlgItem(dialog, IDCANCEL);
         pt::MousePress(button, 5, 5);
         pt::MouseRelease(button, 5, 5);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunProgram({[&c] {
      StartWeightedEdgeMode(3);
      g_pendingWeight = 37;
      pt::SetDialogResponder([&c](HWND dialog) {
        pt::TypeText(GetDlgItem(dialog, IDC_WEIGHT_EDIT), "5");
        c.answer(dialog);
      });
      Drag(VertexCentre(0), VertexCentre(1));
      EXPECT_EQ(g_graph.EdgeCount(), 0);
      EXPECT_EQ(g_pendingWeight, 37);
      EXPECT_EQ(g_editMode, kModePickSource);
      EXPECT_STREQ(g_statusText, "Selezionare il vertice di partenza dell'arco");
      EXPECT_TRUE(IsWindowEnabled(g_mainWindow));

      pt::SetDialogResponder([](HWND dialog) { Confirm(dialog, "8"); });
      Drag(VertexCentre(0), VertexCentre(2));
      ASSERT_NE(g_graph.EdgeAt(0, 2), nullptr);
      EXPECT_EQ(g_graph.EdgeAt(0, 2)->weight, 8);
      pt::SetDialogResponder(nullptr);
    }});
  }
}

// The OK button confirms as Enter does.
TEST(WeightDialog, TheOkButtonConfirms) {
  RunProgram({[] {
    StartWeightedEdgeMode(2);
    pt::SetDialogResponder([](HWND dialog) {
      pt::TypeText(GetDlgItem(dialog, IDC_WEIGHT_EDIT), "-21");
      HWND button = GetDlgItem(dialog, IDOK);
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(app_test::WindowTitle(button), "OK");
      EXPECT_EQ(app_test::WindowTitle(GetDlgItem(dialog, IDCANCEL)), "Annulla");
      pt::MousePress(button, 5, 5);
      pt::MouseRelease(button, 5, 5);
    });
    Drag(VertexCentre(0), VertexCentre(1));
    ASSERT_NE(g_graph.EdgeAt(0, 1), nullptr);
    EXPECT_EQ(g_graph.EdgeAt(0, 1)->weight, -21);
    pt::SetDialogResponder(nullptr);
  }});
}

TEST(WeightDialog, OpensEvenForAReleaseOverTheSource) {
  RunProgram({[] {
    StartWeightedEdgeMode(1);
    int opened = 0;
    pt::SetDialogResponder([&opened](HWND dialog) {
      ++opened;
      Confirm(dialog, "8");
    });
    const POINT a = VertexCentre(0);
    Drag(a, Offset(a, 10, 0));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(g_pendingWeight, 8);
    EXPECT_EQ(g_graph.EdgeCount(), 0);
    EXPECT_EQ(g_editMode, kModePickSource);
    pt::SetDialogResponder(nullptr);
  }});
}

// Placement is not clamped: a main window whose client centre lies near the
// left screen edge puts the dialog partly off screen. Placed again once shown,
// its frame is final and the centring exact.
TEST(WeightDialog, PlacementIsExactAndNotClampedToTheScreen) {
  RunProgram({[] {
    StartWeightedEdgeMode(2);
    MoveWindow(g_mainWindow, -300, 40, 501, 401, TRUE);
    pt::ProcessEvents();
    RECT frame{};
    pt::SetDialogResponder([&frame](HWND dialog) {
      CenterOverMainWindow(dialog);
      ExpectCentredOverClientArea(dialog, 0);
      GetWindowRect(dialog, &frame);
      pt::KeyClick(dialog, VK_ESCAPE);
    });
    Drag(VertexCentre(0), VertexCentre(1));
    EXPECT_LT(frame.left, 0);
    pt::SetDialogResponder(nullptr);
  }});
}

}  // namespace

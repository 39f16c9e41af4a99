// Vertices through the recorder: the disk and its boxes, the outline, the
// annotation texts, and the fill taken from the annotation.
#include <gtest/gtest.h>

#include "draw/draw.h"
#include "draw/palette.h"
#include "tests/draw/draw_fixture.h"

using platform::testing::GdiOp;
using platform::testing::GdiRecord;

namespace {

// Compared for equality with the format of each text the box test records, so one flag more or
// less in the drawing fails it.
constexpr UINT kVertexFormat = DT_EXPANDTABS | DT_WORDBREAK;

using VertexDrawTest = DrawTest;

// The expected boxes are fixed offsets from the centre: the disk reaches 25 each way, the letter's
// box runs from 16 left and 16 above to the centre itself, and the distance's box spans 18 to
// either side and 14 down. For (200, 150) that gives 175..225, 184..200 and 182..218 across.
TEST_F(VertexDrawTest, DiskLabelAndAnnotationBoxesAroundTheCentre) {
  struct Case {
    int x, y;
    int index;  // earlier vertices sit far away
    COLORREF outline;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {200,
       150,
       0,
       0x00C8C8,
       {"Ellipse 175,125,225,175", "Text 'A' 184,134,200,150", "Text '4' 182,150,218,164"}},
      // Near the corner nothing is clamped, and x is sign-extended from 16 bits.
      {-5,
       3,
       0,
       0x00C8C8,
       {"Ellipse -30,-22,20,28", "Text 'A' -21,-13,-5,3", "Text '4' -23,3,13,17"}},
      // Only the first vertex has the coloured outline.
      {200,
       150,
       2,
       0x000000,
       {"Ellipse 175,125,225,175", "Text 'C' 184,134,200,150", "Text '4' 182,150,218,164"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " #" + std::to_string(c.index));
    Graph graph = MakeGraph(true, false);
    // With index 2 the fillers land at (400, 0) and (400, 60) and take indices 0 and 1, so the
    // vertex under test gets the letter C and the black outline.
    for (int i = 0; i < c.index; ++i) AddVertexAt(graph, 400, 60 * i);
    ASSERT_EQ(AddVertexAt(graph, c.x, c.y), c.index);
    Annotation annotation;
    // Without a distance only the letter would be drawn, and the second box would go unchecked.
    annotation.vertices[c.index].distance = 4;

    platform::testing::StartRecording();
    DrawVertex(dc, graph, annotation, c.index);
    EXPECT_EQ(Described(), c.expected);
    // The texts are checked for the pen too, so the outline's pen must still be selected while
    // they are drawn.
    for (const GdiRecord& record : Records()) {
      EXPECT_EQ(record.penStyle, PS_DASH);
      EXPECT_EQ(record.penWidth, 3);
      EXPECT_EQ(record.penColor, c.outline);
      if (record.op == GdiOp::DrawText) {
        EXPECT_EQ(record.format, kVertexFormat);
      }
    }
  }
}

// The texts come in the order letter, distance, times. The times are joined with a slash and then
// cut, so 123 and 4567 make "123/4567" and leave "123/4"; the distance is not cut.
TEST_F(VertexDrawTest, AnnotationTexts) {
  struct Case {
    const char* name;
    int64_t distance;
    // -1 stands for a time not set; a discovery alone still gets its slash.
    int32_t discovery, finish;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"letter only", kNoNumber, -1, -1, {"A"}},
      // Bellman Ford's "not reached", a real distance for every other search.
      {"distance 32767", 32767, -1, -1, {"A", "32767"}},
      {"distance only", 12, -1, -1, {"A", "12"}},
      {"negative distance", -7, -1, -1, {"A", "-7"}},
      {"times only", kNoNumber, 3, 8, {"A", "3/8"}},
      {"both, times drawn second", 12, 3, 8, {"A", "12", "3/8"}},
      {"discovery without finish", kNoNumber, 5, -1, {"A", "5/"}},
      {"times cut after five characters", kNoNumber, 123, 4567, {"A", "123/4"}},
      {"long distance drawn in full", 123456789, -1, -1, {"A", "123456789"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Graph graph = MakeGraph(true, false);
    AddVertexAt(graph, 200, 150);
    Annotation annotation;
    annotation.vertices[0].distance = c.distance;
    annotation.vertices[0].discovery = c.discovery;
    annotation.vertices[0].finish = c.finish;

    platform::testing::StartRecording();
    DrawVertex(dc, graph, annotation, 0);
    std::vector<std::string> texts;
    for (const GdiRecord& record : Records(GdiOp::DrawText)) texts.push_back(record.text);
    EXPECT_EQ(texts, c.texts);
  }
}

// The searches fill vertices through the palette; the drawing takes the fill
// as given.
TEST_F(VertexDrawTest, FillComesFromThePaletteAndIsWhiteOutsideIt) {
  struct Case {
    int32_t state;
    // A COLORREF holds blue, green, red from the high byte down, so 0x0000FF is red.
    COLORREF fill;
  };
  const Case cases[] = {
      {0, 0xFFFFFF},  {1, 0xC4C4C4},  {2, 0x000000},  {3, 0x0000FF},  {9, 0x0080FF},
      {10, 0x428000}, {16, 0xFFFFFF}, {-1, 0xFFFFFF}, {17, 0xFFFFFF}, {INT32_MIN, 0xFFFFFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("state " + std::to_string(c.state));
    Graph graph = MakeGraph(true, false);
    AddVertexAt(graph, 200, 150);
    Annotation annotation;
    annotation.vertices[0].fill = VertexFill(c.state);

    platform::testing::StartRecording();
    DrawVertex(dc, graph, annotation, 0);
    const std::vector<GdiRecord> ellipses = Records(GdiOp::Ellipse);
    // An assertion, because the lines below index the first ellipse.
    ASSERT_EQ(ellipses.size(), 1u);
    // White fills need a brush as well.
    EXPECT_TRUE(ellipses[0].hasBrush);
    EXPECT_EQ(ellipses[0].brushColor, c.fill);
  }
}

}  // namespace

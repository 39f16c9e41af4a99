// The lesson kept in the file: what is saved comes back, files without one
// (every earlier file) come back as a lesson of nothing, and what does not fit
// the graph is left out rather than guessed.
#include "app/lesson.h"

#include <gtest/gtest.h>

#include "app/graph_file.h"
#include "tests/files/files_support.h"

namespace {

Lesson ThroughAFile(const Lesson& lesson, int vertexCount) {
  Graph graph("g");
  for (int i = 0; i < vertexCount; ++i) graph.AddVertex(ScreenPoint::FromXY(60 * i, 100));
  platform::GraphmlDocument document = DocumentFromGraph(graph);
  AddLesson(lesson, &document);
  const std::string bytes = platform::SerializeGraphml(document);
  platform::GraphmlDocument read;
  EXPECT_TRUE(platform::ParseGraphml(bytes.data(), bytes.size(), &read, nullptr));
  // The graph itself is read as before.
  Graph back("g");
  ReadNotes notes;
  std::string reason;
  EXPECT_TRUE(GraphFromDocument(read, "g", RECT{0, 0, 2000, 400}, &back, &notes, &reason))
      << reason;
  EXPECT_TRUE(back == graph);
  return LessonFromDocument(read, vertexCount);
}

TEST(Lesson, WhatIsSavedComesBack) {
  const Lesson lessons[] = {
      {},
      {2, -1, 0, false},
      {0, 5, 40009, true},
      {25, 0, 40410, false},
      {-1, -1, 50, true, true},
      {1, -1, 40412, false, true},
  };
  for (const Lesson& lesson : lessons) {
    EXPECT_TRUE(ThroughAFile(lesson, 26) == lesson) << lesson.source << " " << lesson.algorithm;
  }
}

TEST(Lesson, AFileWithoutOneOrWithValuesThatDoNotFitIsALessonOfNothing) {
  const platform::GraphmlDocument plain = DocumentFromGraph(files_test::CompleteWeightedDirected());
  EXPECT_TRUE(LessonFromDocument(plain, 26) == Lesson{});
  // A source past the graph's vertices, and values of no use.
  platform::GraphmlDocument odd = plain;
  AddLesson({7, 3, 0, false}, &odd);
  EXPECT_EQ(LessonFromDocument(odd, 5).source, -1);
  EXPECT_EQ(LessonFromDocument(odd, 5).target, 3);
  for (platform::GraphmlData& item : odd.graphData) {
    if (item.key != "weighted") item.value = "zz";
  }
  EXPECT_TRUE(LessonFromDocument(odd, 26) == Lesson{});
}

}  // namespace

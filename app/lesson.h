// The lesson a file was prepared for, kept in the file beside the graph: the
// source, the target, the last algorithm command, whether it plays step by
// step and whether the playback asks (Prevedi). Stored as graph data under keys of our own, which
// other tools read as plain graph attributes and leave alone; a file without them is a lesson of
// nothing in particular.
#pragma once

#include "platform/graphml.h"
#include "platform/win32.h"

struct Lesson {
  int source = -1;     // a vertex index, -1 for none
  int target = -1;     // a vertex index, -1 for none
  UINT algorithm = 0;  // the command identifier, 0 for none
  bool stepByStep = false;
  bool predict = false;
  bool operator==(const Lesson&) const = default;
};

// Adds the lesson's keys and data to a document of the graph.
void AddLesson(const Lesson& lesson, platform::GraphmlDocument* document);
// The lesson a document holds. Vertices are known by our own node ids (A...),
// so only indices below `vertexCount` are taken; what cannot be read is left
// as none.
Lesson LessonFromDocument(const platform::GraphmlDocument& document, int vertexCount);

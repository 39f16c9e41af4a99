// The keys are declared only when the file has something to say, so a graph
// prepared for nothing is written as it always was.
#include "app/lesson.h"

#include <charconv>
#include <string>
#include <string_view>

#include "graph/graph.h"

namespace {

using platform::GraphmlData;
using platform::GraphmlDocument;
using platform::GraphmlKey;

// These names are both written and looked up, so changing one makes the value in files already
// saved unreadable.
constexpr char kSource[] = "verticello.source";
constexpr char kTarget[] = "verticello.target";
constexpr char kAlgorithm[] = "verticello.algorithm";
constexpr char kStepByStep[] = "verticello.stepByStep";
constexpr char kPredict[] = "verticello.predict";

// The name serves as the key's id and as its attr.name. The data item refers to that id, which is
// how Value finds it again.
void Add(GraphmlDocument* document, const char* name, const char* type, std::string value) {
  document->keys.push_back(GraphmlKey{name, "graph", name, type, false, {}});
  document->graphData.push_back(GraphmlData{name, std::move(value)});
}

// The data of the key named `name` (by attr.name, else by id), or null.
const std::string* Value(const GraphmlDocument& document, std::string_view name) {
  for (const GraphmlKey& key : document.keys) {
    if ((key.name.empty() ? key.id : key.name) != name) continue;
    // A key declared for another domain, such as nodes, may bear the same name and is passed over;
    // one with no domain is accepted.
    if (!key.domain.empty() && key.domain != "graph" && key.domain != "all") continue;
    for (const GraphmlData& item : document.graphData) {
      // Data is matched by the key's id, not its name. A key without data does not end the search:
      // a later key may still match.
      if (item.key == key.id) return &item.value;
    }
  }
  return nullptr;
}

// Takes exactly one letter counted from A: "C" gives 2, valid with 3 vertices but -1 with 2. Null
// is accepted, so the result of Value can be passed straight in.
int VertexOf(const std::string* text, int vertexCount) {
  if (text == nullptr || text->size() != 1) return -1;
  const int index = (*text)[0] - 'A';
  return index >= 0 && index < vertexCount ? index : -1;
}

}  // namespace

void AddLesson(const Lesson& lesson, GraphmlDocument* document) {
  if (lesson.source >= 0)
    Add(document, kSource, "string", std::string(1, Graph::VertexName(lesson.source)));
  if (lesson.target >= 0)
    Add(document, kTarget, "string", std::string(1, Graph::VertexName(lesson.target)));
  // Values equal to the defaults are not written; reading then leaves the same defaults in place.
  if (lesson.algorithm != 0) Add(document, kAlgorithm, "int", std::to_string(lesson.algorithm));
  if (lesson.stepByStep) Add(document, kStepByStep, "boolean", "true");
  if (lesson.predict) Add(document, kPredict, "boolean", "true");
}

Lesson LessonFromDocument(const GraphmlDocument& document, int vertexCount) {
  Lesson lesson;
  lesson.source = VertexOf(Value(document, kSource), vertexCount);
  lesson.target = VertexOf(Value(document, kTarget), vertexCount);
  if (const std::string* text = Value(document, kAlgorithm)) {
    UINT id = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), id);
    // The number must fill the whole text: "12x" stops before the x, and a value too large for
    // UINT reports an error, so both leave 0.
    if (error == std::errc() && end == text->data() + text->size()) lesson.algorithm = id;
  }
  if (const std::string* text = Value(document, kStepByStep))
    lesson.stepByStep = *text == "true" || *text == "1";
  if (const std::string* text = Value(document, kPredict))
    lesson.predict = *text == "true" || *text == "1";
  return lesson;
}

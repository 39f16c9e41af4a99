// Leaks one vertex record from inside the event loop, as a fault in the
// program's own code would, and exits. The sanitizer build's leak check must
// report it: a suppression broad enough to hide it would hide every leak of ours.
#include "graph/graph.h"
#include "platform/testing.h"

namespace {

Vertex* volatile leaked = nullptr;

}  // namespace

int main(int argc, char** argv) {
  platform::testing::EnsureApplication(&argc, argv);
  platform::testing::RunSoon([] {
    leaked = new Vertex{ScreenPoint::FromXY(10, 10)};
    leaked = nullptr;
  });
  platform::testing::ProcessEvents();
  return 0;
}

// Seeded random scenes drawn whole: the GDI calls and the pixels of each must
// stay exactly what they were when the table below was made, whatever the
// layer caches between repaints. Each scene is drawn twice on the same window,
// so that the second picture comes from whatever the first left cached, and
// once more through a paint clipped to a few rectangles; then zoomed, three
// times and clipped, each time with the pixels of the first.
//
// After a change meant to alter the picture, print a new table with
// VERTICELLO_PRINT_SCENE_HASHES=1 and replace kSceneHashes with it.
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <vector>

#include "draw/draw.h"
#include "draw/palette.h"
#include "tests/draw/draw_fixture.h"
#include "tests/draw/scene_hashes.h"

namespace {

using platform::testing::ClientImage;
using platform::testing::Image;

using ScenePixelsTest = DrawTest;

constexpr uint64_t kFnvBasis = 1469598103934665603ull;

uint64_t Mix(uint64_t hash, const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  return hash;
}

int32_t AnyNumber(std::mt19937& gen) {
  switch (gen() % 4) {
    case 0:
      return kNoDistance;
    case 1:
      return static_cast<int32_t>(gen() % 40);
    case 2:
      return static_cast<int32_t>(gen() % 200000) - 100000;
    default:
      return static_cast<int32_t>(gen());
  }
}

struct RandomScene {
  Graph graph = MakeGraph(false, false);
  Annotation annotation;
};

RandomScene MakeScene(std::mt19937& gen) {
  RandomScene scene;
  scene.graph = MakeGraph(gen() % 2 == 0, gen() % 3 != 0);
  const int vertices = 1 + static_cast<int>(gen() % kMaxVertices);
  while (scene.graph.VertexCount() < vertices) {
    scene.graph.AddVertex(ScreenPoint::FromXY(gen() % 480, gen() % 360));
  }
  const unsigned density = 1 + gen() % 8;
  for (int u = 0; u < vertices; ++u) {
    for (int v = 0; v < vertices; ++v) {
      if (u != v && gen() % 8 < density) scene.graph.AddEdge(u, v, AnyNumber(gen));
    }
  }
  Annotation& a = scene.annotation;
  for (int id = 0; id < scene.graph.RecordCount(); ++id) a.edges[id] = EdgeClass(gen() % 6);
  for (int i = 0; i < vertices; ++i) {
    a.vertices[i].fill =
        gen() % 10 == 0 ? kUndefinedDistanceFill : VertexFill(static_cast<int32_t>(gen() % 20) - 2);
    // The same draws as when 32767 was the vertices' "none", so that the
    // recorded scenes stay what they were.
    const int32_t distance = AnyNumber(gen);
    a.vertices[i].distance = distance == kNoDistance ? kNoNumber : distance;
    a.vertices[i].discovery = gen() % 3 == 0 ? -1 : static_cast<int32_t>(gen() % 60);
    a.vertices[i].finish = gen() % 2 == 0 ? -1 : AnyNumber(gen);
  }
  a.source = static_cast<int32_t>(gen() % (vertices + 2)) - 1;
  return scene;
}

// The view of a zoomed window: graph pixels scaled by zoom / 1000, then moved.
struct Scale {
  int zoom = 1000;
  POINT origin{0, 0};
};

void Map(HDC dc, const Scale& scale) {
  if (scale.zoom == 1000 && scale.origin.x == 0 && scale.origin.y == 0) return;
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, 1000, 1000, nullptr);
  SetViewportExtEx(dc, scale.zoom, scale.zoom, nullptr);
  SetViewportOrgEx(dc, scale.origin.x, scale.origin.y, nullptr);
}

void Unmap(HDC dc) {
  SetMapMode(dc, MM_TEXT);
  SetViewportOrgEx(dc, 0, 0, nullptr);
}

Image DrawnWhole(HWND window, HDC dc, const RandomScene& scene, const Scale& scale) {
  InvalidateRect(window, nullptr, TRUE);
  UpdateWindow(window);
  Map(dc, scale);
  Draw(dc, scene.graph, scene.annotation);
  Unmap(dc);
  return ClientImage(window);
}

// The scene drawn through BeginPaint over one to four invalidated
// rectangles: inside them the pixels of the whole drawing, outside the white
// of the erase.
void ExpectClippedDrawingMatches(HWND window, HDC dc, const RandomScene& scene, std::mt19937& gen,
                                 const Scale& scale = Scale{}) {
  const Image whole = DrawnWhole(window, dc, scene, scale);
  InvalidateRect(window, nullptr, TRUE);
  UpdateWindow(window);
  const int rectangles = 1 + static_cast<int>(gen() % 4);
  std::vector<RECT> boxes;
  for (int i = 0; i < rectangles; ++i) {
    const LONG left = static_cast<LONG>(gen() % 400), top = static_cast<LONG>(gen() % 300);
    boxes.push_back({left, top, left + 1 + static_cast<LONG>(gen() % 200),
                     top + 1 + static_cast<LONG>(gen() % 150)});
    InvalidateRect(window, &boxes.back(), TRUE);
  }
  PAINTSTRUCT paint;
  HDC painted = BeginPaint(window, &paint);
  Map(painted, scale);
  Draw(painted, scene.graph, scene.annotation);
  Unmap(painted);
  EndPaint(window, &paint);
  const Image clipped = ClientImage(window);
  int wrong = 0;
  for (int y = 0; y < clipped.height; ++y) {
    for (int x = 0; x < clipped.width; ++x) {
      bool inside = false;
      for (const RECT& b : boxes)
        inside |= x >= b.left && x < b.right && y >= b.top && y < b.bottom;
      wrong += clipped.Pixel(x, y) != (inside ? whole.Pixel(x, y) : COLORREF{0xFFFFFF});
    }
  }
  EXPECT_EQ(wrong, 0) << rectangles << " rectangles, zoom " << scale.zoom;
}

// Zoomed in and out, the layer keeps the strokes it drew under that view: the
// second drawing finds their pixels and the third only sets them, and each
// leaves the pixels of the first, which the painter drew; so does a paint
// clipped to a few rectangles.
void ExpectScaledDrawingsMatch(HWND window, HDC dc, const RandomScene& scene, std::mt19937& gen) {
  const int zooms[] = {250, 333, 640, 1250, 2600};
  const Scale scale{zooms[gen() % std::size(zooms)], POINT{static_cast<LONG>(gen() % 201) - 100,
                                                           static_cast<LONG>(gen() % 201) - 100}};
  const Image first = DrawnWhole(window, dc, scene, scale);
  for (int pass = 1; pass < 3; ++pass) {
    const Image again = DrawnWhole(window, dc, scene, scale);
    EXPECT_TRUE(again.pixels == first.pixels) << "zoom " << scale.zoom << ", drawing " << pass + 1;
  }
  ExpectClippedDrawingMatches(window, dc, scene, gen, scale);
}

uint64_t CallsHash(const std::vector<std::string>& calls) {
  uint64_t hash = kFnvBasis;
  for (const std::string& call : calls) hash = Mix(hash, call.c_str(), call.size() + 1);
  return hash;
}

uint64_t PixelsHash(const Image& image) {
  return Mix(kFnvBasis, image.pixels.data(), image.pixels.size() * sizeof(uint32_t));
}

TEST_F(ScenePixelsTest, SeededRandomScenesKeepTheirCallsAndPixels) {
  const bool print = std::getenv("VERTICELLO_PRINT_SCENE_HASHES") != nullptr;
  std::mt19937 gen(35);
  for (int i = 0; i < kSceneCount; ++i) {
    SCOPED_TRACE(i);
    const RandomScene scene = MakeScene(gen);
    uint64_t calls = 0;
    uint64_t pixels = 0;
    for (int pass = 0; pass < 2; ++pass) {
      InvalidateRect(window, nullptr, TRUE);
      UpdateWindow(window);
      platform::testing::StartRecording();
      Draw(dc, scene.graph, scene.annotation);
      const uint64_t drawnCalls = CallsHash(Described());
      platform::testing::StopRecording();
      const uint64_t drawnPixels = PixelsHash(ClientImage(window));
      if (pass == 1) {
        EXPECT_EQ(drawnCalls, calls) << "the second drawing made other calls";
        EXPECT_EQ(drawnPixels, pixels) << "the second drawing left other pixels";
      }
      calls = drawnCalls;
      pixels = drawnPixels;
    }
    // Its own generator, so that the scenes stay those of the table.
    std::mt19937 clipGen(static_cast<uint32_t>(i));
    ExpectClippedDrawingMatches(window, dc, scene, clipGen);
    ExpectScaledDrawingsMatch(window, dc, scene, clipGen);
    if (print) {
      std::printf("    {0x%016llxull, 0x%016llxull},\n", static_cast<unsigned long long>(calls),
                  static_cast<unsigned long long>(pixels));
      continue;
    }
    EXPECT_EQ(calls, kSceneHashes[i].calls);
    EXPECT_EQ(pixels, kSceneHashes[i].pixels);
  }
}

}  // namespace

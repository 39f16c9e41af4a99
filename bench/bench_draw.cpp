// A full repaint of the heaviest graph: 26 annotated vertices on a 60-pixel
// grid and all 650 directed, weighted edges, drawn through a window's device
// context. Beside it, the same primitives (taken from the GDI recorder) drawn
// with QPainter straight into an image of the same size, the cost to beat:
// once set up per call as a DC would be, and once with every text laid out
// beforehand (QStaticText) and each pen set only when it changes, the best
// use of QPainter. GraphDrawVsCached times the layer and the cached replay in
// one run and reports their ratio (target: ≤ 1.0).
#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStaticText>
#include <QString>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "draw/draw.h"
#include "draw/palette.h"
#include "graph/annotation.h"
#include "graph/graph.h"
#include "platform/testing.h"
#include "platform/win32.h"

namespace {

constexpr int kClientWidth = 1024;
constexpr int kClientHeight = 749;

LRESULT CALLBACK BenchWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

void EnsurePlatform() {
  static bool started = false;
  if (started) return;
  started = true;
  // Qt reads the variable when the application is created, so it is set first; the 1 replaces a
  // value from outside.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // A Qt application object keeps referring to argc and argv after its construction, so they are
  // static.
  static int argc = 1;
  static char name[] = "bench_draw";
  static char* argv[] = {name, nullptr};
  platform::testing::EnsureApplication(&argc, argv);
}

HWND MakeWindow() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = BenchWndProc;
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = "BenchDraw";
  RegisterClassA(&windowClass);
  HWND window = CreateWindowExA(0, "BenchDraw", "Bench", WS_OVERLAPPEDWINDOW, 0, 0, kClientWidth,
                                kClientHeight, nullptr, nullptr, nullptr, nullptr);
  ShowWindow(window, SW_SHOW);
  platform::testing::ProcessEvents();
  return window;
}

// Seven columns and four rows of grid points two and three cells apart; every
// vertex carries a fill, a distance and both times, and every ordered pair an
// edge, unclassified as before any search.
struct Scene {
  Graph graph{"bench"};
  Annotation annotation;
};

const Scene& HeaviestGraph() {
  // Built on the first call and kept until exit, so the reference stays valid and later calls do
  // not pay for it again.
  static const Scene* scene = [] {
    auto* s = new Scene;
    s->graph.SetDirected(true);
    s->graph.SetWeighted(true);
    for (int i = 0; i < kMaxVertices; ++i) {
      s->graph.AddVertex(ScreenPoint::FromXY(60 + 120 * (i % 7), 60 + 180 * (i / 7)));
      VertexAnnotation& marks = s->annotation.vertices[i];
      marks.fill = VertexFill(i % 11);
      marks.distance = 3 * i - 10;
      marks.discovery = 2 * i + 1;
      marks.finish = 2 * i + 2;
    }
    for (int i = 0; i < kMaxVertices; ++i) {
      for (int j = 0; j < kMaxVertices; ++j) {
        // Weights lie between -10 and 39: the edge from 0 to 1 weighs -9 and the one from 1 to 0
        // weighs -3.
        if (i != j) s->graph.AddEdge(i, j, (7 * i + j) % 50 - 10);
      }
    }
    return s;
  }();
  return *scene;
}

struct Surface {
  HWND window;
  HDC dc;
};

// The application must exist before the window and the window before its DC. Both benchmarks share
// the one surface, made by whichever runs first, and the DC is held to the end.
Surface& TheSurface() {
  static Surface surface = [] {
    EnsurePlatform();
    HWND window = MakeWindow();
    return Surface{window, GetDC(window)};
  }();
  return surface;
}

void BM_GraphDraw(benchmark::State& state) {
  Surface& surface = TheSurface();
  const Scene& scene = HeaviestGraph();
  RECT client{};
  GetClientRect(surface.window, &client);
  for (auto _ : state) {
    Draw(surface.dc, scene.graph, scene.annotation);
  }
  state.counters["client_w"] = client.right - client.left;
  state.counters["client_h"] = client.bottom - client.top;
  state.counters["edges"] = scene.graph.EdgeCount();
}
BENCHMARK(BM_GraphDraw)->Unit(benchmark::kMillisecond);

// The picture moved by some pixels, to the nth of `places` positions in turn.
Graph Moved(const Graph& graph, int n, int places) {
  Graph moved = graph;
  const int side = places > 64 ? 64 : places;
  for (int i = 0; i < moved.VertexCount(); ++i) {
    const ScreenPoint at = graph.Position(i);
    moved.MoveVertex(i, ScreenPoint::FromXY(at.X() + n % side, at.Y() + n / side));
  }
  return moved;
}

// At each repaint the picture moves to one of 4096 places, so that every
// stroke is drawn for the first time: the layer's cold repaint.
void BM_GraphDrawEveryStrokeNew(benchmark::State& state) {
  Surface& surface = TheSurface();
  const Scene& scene = HeaviestGraph();
  // Google Benchmark runs this more than once: the places go on from where
  // the last run left them.
  static int next = 0;
  for (auto _ : state) {
    const Graph moved = Moved(scene.graph, next, 4096);
    Draw(surface.dc, moved, scene.annotation);
    next = (next + 1) % 4096;
  }
}
BENCHMARK(BM_GraphDrawEveryStrokeNew)->Unit(benchmark::kMillisecond);

// The second repaint of a picture never drawn before, the one in which the
// layer finds the pixels of every stroke it keeps (the first, untimed here,
// goes through the painter as a cold one does).
void BM_GraphDrawFillingTheCache(benchmark::State& state) {
  Surface& surface = TheSurface();
  const Scene& scene = HeaviestGraph();
  static int next = 2048;
  for (auto _ : state) {
    state.PauseTiming();
    const Graph moved = Moved(scene.graph, next, 4096);
    next = (next + 1) % 4096;
    Draw(surface.dc, moved, scene.annotation);
    state.ResumeTiming();
    Draw(surface.dc, moved, scene.annotation);
  }
}
BENCHMARK(BM_GraphDrawFillingTheCache)->Unit(benchmark::kMillisecond);

QColor ToQColor(COLORREF color) {
  return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

QPen ToQPen(const platform::testing::GdiRecord& record) {
  QPen pen(ToQColor(record.penColor), record.penWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  return pen;
}

// One primitive with QPainter, set up as a GDI DC would be per call.
void Replay(QPainter& painter, const platform::testing::GdiRecord& record, QPoint& current) {
  using platform::testing::GdiOp;
  const RECT& r = record.rect;
  switch (record.op) {
    case GdiOp::Ellipse:
      painter.setPen(ToQPen(record));
      painter.setBrush(ToQColor(record.brushColor));
      // GDI leaves out the right and bottom edges of the rectangle, hence the - 1: 10 to 30 gives
      // a width of 19, from 10 to 29.
      painter.drawEllipse(QRectF(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1));
      break;
    case GdiOp::MoveTo:
      current = QPoint(record.points[0].x, record.points[0].y);
      break;
    case GdiOp::LineTo: {
      const QPoint to(record.points[0].x, record.points[0].y);
      painter.setPen(ToQPen(record));
      painter.drawLine(current, to);
      // As in GDI, a line ends by moving the current point, so a run of LineTo records continues
      // from here.
      current = to;
      break;
    }
    case GdiOp::PolyBezier: {
      const auto& p = record.points;
      // One curve: the start, two control points and the end, so the record must hold four points.
      // current is neither used nor moved, as with PolyBezier in GDI.
      QPainterPath path(QPointF(p[0].x, p[0].y));
      path.cubicTo(p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y);
      painter.setPen(ToQPen(record));
      // drawPath fills with the current brush, and an ellipse before may have left one set.
      painter.setBrush(Qt::NoBrush);
      painter.drawPath(path);
      break;
    }
    case GdiOp::DrawText: {
      const QRect box(r.left, r.top, r.right - r.left, r.bottom - r.top);
      const int align = (record.format & DT_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft;
      const QString text = QString::fromLatin1(record.text.c_str());
      // The clip is undone by restore; otherwise it would cut off the records that follow.
      painter.save();
      painter.setClipRect(box);
      const QRect used = painter.boundingRect(box, align | Qt::TextWordWrap, text);
      painter.fillRect(used, Qt::white);
      painter.setPen(Qt::black);
      painter.drawText(box, align | Qt::TextWordWrap, text);
      painter.restore();
      break;
    }
    // The painter already draws on the target, so there is nothing to copy; the record still
    // counts among the primitives.
    case GdiOp::BitBlt:
      break;
  }
}

void BM_RawQPainterSamePrimitives(benchmark::State& state) {
  Surface& surface = TheSurface();
  // The surface exists by now, so the recording holds the calls of one Draw and not those of
  // making the window. The records are taken out before it is stopped.
  platform::testing::StartRecording();
  Draw(surface.dc, HeaviestGraph().graph, HeaviestGraph().annotation);
  const std::vector<platform::testing::GdiRecord> records = platform::testing::Recorded();
  platform::testing::StopRecording();

  QImage image(kClientWidth, kClientHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QFont font("DejaVu Sans");
  font.setPixelSize(13);
  // The Antialiasing hint below governs shapes; for text, smoothing is turned off through the
  // font.
  font.setStyleStrategy(QFont::NoAntialias);
  for (auto _ : state) {
    // A new painter for each pass, so its setup counts in the time, and current starts from (0, 0)
    // again.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(font);
    QPoint current;
    for (const auto& record : records) Replay(painter, record, current);
  }
  state.counters["primitives"] = static_cast<double>(records.size());
}
BENCHMARK(BM_RawQPainterSamePrimitives)->Unit(benchmark::kMillisecond);

// A primitive with everything that does not change between repaints made
// beforehand: its pen, brush and path, and its text laid out at its place.
struct Cached {
  platform::testing::GdiOp op;
  int pen = 0;  // index into CachedScene::pens
  QBrush brush;
  QRectF ellipse;
  QLineF line;
  QPainterPath path;
  QRect clip;
  QRect background;
  QStaticText text;
  QPointF at;
};

struct CachedScene {
  std::vector<QPen> pens;
  std::vector<Cached> primitives;
};

int PenIndex(std::vector<QPen>& pens, const QPen& pen) {
  for (size_t i = 0; i < pens.size(); ++i) {
    if (pens[i] == pen) return static_cast<int>(i);
  }
  pens.push_back(pen);
  return static_cast<int>(pens.size() - 1);
}

// With layerPens, pens wider than a pixel get the round caps and joins that
// the layer draws them with (the pixels the program shows); otherwise flat
// caps and mitred joins like the per-call replay above.
CachedScene Prepare(const std::vector<platform::testing::GdiRecord>& records, const QFont& font,
                    bool layerPens) {
  using platform::testing::GdiOp;
  CachedScene scene;
  const QFontMetrics metrics(font);
  QPoint current;
  for (const auto& record : records) {
    Cached c;
    c.op = record.op;
    QPen pen = ToQPen(record);
    if (layerPens && record.penWidth > 1) {
      pen.setCapStyle(Qt::RoundCap);
      pen.setJoinStyle(Qt::RoundJoin);
    }
    c.pen = PenIndex(scene.pens, pen);
    const RECT& r = record.rect;
    switch (record.op) {
      case GdiOp::Ellipse:
        c.brush = QBrush(ToQColor(record.brushColor));
        c.ellipse = QRectF(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1);
        break;
      case GdiOp::MoveTo:
        current = QPoint(record.points[0].x, record.points[0].y);
        break;
      case GdiOp::LineTo:
        c.line = QLineF(current, QPoint(record.points[0].x, record.points[0].y));
        current = QPoint(record.points[0].x, record.points[0].y);
        break;
      case GdiOp::PolyBezier: {
        const auto& p = record.points;
        c.path = QPainterPath(QPointF(p[0].x, p[0].y));
        c.path.cubicTo(p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y);
        break;
      }
      case GdiOp::DrawText: {
        const QString text = QString::fromLatin1(record.text.c_str());
        c.clip = QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
        const int align = (record.format & DT_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft;
        c.background = metrics.boundingRect(c.clip, align | Qt::TextWordWrap, text);
        c.text = QStaticText(text);
        c.text.setTextFormat(Qt::PlainText);
        c.text.prepare(QTransform(), font);
        c.at = c.background.topLeft();
        break;
      }
      case GdiOp::BitBlt:
        break;
    }
    scene.primitives.push_back(std::move(c));
  }
  return scene;
}

void ReplayCached(QPainter& painter, const CachedScene& scene) {
  using platform::testing::GdiOp;
  int pen = -1;
  auto usePen = [&](int index) {
    if (index != pen) painter.setPen(scene.pens[index]);
    pen = index;
  };
  for (const Cached& c : scene.primitives) {
    switch (c.op) {
      case GdiOp::Ellipse:
        usePen(c.pen);
        painter.setBrush(c.brush);
        painter.drawEllipse(c.ellipse);
        break;
      case GdiOp::LineTo:
        usePen(c.pen);
        painter.drawLine(c.line);
        break;
      case GdiOp::PolyBezier:
        usePen(c.pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(c.path);
        break;
      case GdiOp::DrawText:
        painter.setClipRect(c.clip);
        painter.fillRect(c.background, Qt::white);
        painter.setPen(Qt::black);
        pen = -1;
        painter.drawStaticText(c.at, c.text);
        painter.setClipping(false);
        break;
      case GdiOp::MoveTo:
      case GdiOp::BitBlt:
        break;
    }
  }
}

struct CachedPeer {
  QImage image{kClientWidth, kClientHeight, QImage::Format_RGB32};
  QFont font{"DejaVu Sans"};
  CachedScene scene;
  CachedScene layerPens;
};

CachedPeer& ThePeer() {
  static CachedPeer* peer = [] {
    auto* p = new CachedPeer;
    Surface& surface = TheSurface();
    platform::testing::StartRecording();
    Draw(surface.dc, HeaviestGraph().graph, HeaviestGraph().annotation);
    const std::vector<platform::testing::GdiRecord> records = platform::testing::Recorded();
    platform::testing::StopRecording();
    p->image.fill(Qt::white);
    p->font.setPixelSize(13);
    p->font.setStyleStrategy(QFont::NoAntialias);
    p->scene = Prepare(records, p->font, false);
    p->layerPens = Prepare(records, p->font, true);
    return p;
  }();
  return *peer;
}

void DrawCached(CachedPeer& peer, const CachedScene& scene) {
  QPainter painter(&peer.image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setFont(peer.font);
  ReplayCached(painter, scene);
}

void BM_CachedQPainterSamePrimitives(benchmark::State& state) {
  CachedPeer& peer = ThePeer();
  for (auto _ : state) DrawCached(peer, peer.scene);
  state.counters["primitives"] = static_cast<double>(peer.scene.primitives.size());
}
BENCHMARK(BM_CachedQPainterSamePrimitives)->Unit(benchmark::kMillisecond);

void BM_CachedQPainterLayerPens(benchmark::State& state) {
  CachedPeer& peer = ThePeer();
  for (auto _ : state) DrawCached(peer, peer.layerPens);
}
BENCHMARK(BM_CachedQPainterLayerPens)->Unit(benchmark::kMillisecond);

// The three in the same run, alternating, so that the machine's load falls on
// all of them. ratio is the layer over the cached replay with flat pens;
// ratio_layer_pens over the one with the layer's own pens.
void BM_GraphDrawVsCached(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Surface& surface = TheSurface();
  const Scene& scene = HeaviestGraph();
  CachedPeer& peer = ThePeer();
  Clock::duration layer{}, cached{}, layerPens{};
  for (auto _ : state) {
    auto start = Clock::now();
    Draw(surface.dc, scene.graph, scene.annotation);
    layer += Clock::now() - start;
    start = Clock::now();
    DrawCached(peer, peer.scene);
    cached += Clock::now() - start;
    start = Clock::now();
    DrawCached(peer, peer.layerPens);
    layerPens += Clock::now() - start;
  }
  auto ms = [&](Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count() /
           static_cast<double>(state.iterations());
  };
  state.counters["layer_ms"] = ms(layer);
  state.counters["cached_ms"] = ms(cached);
  state.counters["cached_layer_pens_ms"] = ms(layerPens);
  state.counters["ratio"] = ms(layer) / ms(cached);
  state.counters["ratio_layer_pens"] = ms(layer) / ms(layerPens);
}
BENCHMARK(BM_GraphDrawVsCached)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

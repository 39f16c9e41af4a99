// The recorder of GDI primitives: each call with the state of its DC, for tests
// that check what was drawn rather than the pixels.
#include "platform/qt/core.h"

namespace platform::core {
namespace {

struct RecorderState {
  bool on = false;
  std::vector<testing::GdiRecord> records;
};

RecorderState& Recorder() {
  static RecorderState state;
  return state;
}

}  // namespace

bool Recording() { return Recorder().on; }

void Record(testing::GdiOp op, const Dc& dc, std::vector<POINT> points, RECT rect,
            std::string text, UINT format) {
  testing::GdiRecord record{};
  record.op = op;
  record.dc = dc.handle;
  record.points = std::move(points);
  record.rect = rect;
  const GdiObject* pen = GdiObjectOf(dc.pen);
  record.hasPen = pen != nullptr && !pen->null;
  if (pen != nullptr) {
    record.penStyle = pen->style;
    record.penWidth = pen->width;
    record.penColor = pen->color;
  }
  const GdiObject* brush = GdiObjectOf(dc.brush);
  record.hasBrush = brush != nullptr && !brush->null;
  if (brush != nullptr) record.brushColor = brush->color;
  record.textColor = dc.textColor;
  record.text = std::move(text);
  record.format = format;
  Recorder().records.push_back(std::move(record));
}

void ResetRecorder() {
  Recorder().on = false;
  Recorder().records.clear();
}

}  // namespace platform::core

namespace platform::testing {

void StartRecording() {
  core::Recorder().records.clear();
  core::Recorder().on = true;
}

void StopRecording() { core::Recorder().on = false; }

const std::vector<GdiRecord>& Recorded() { return core::Recorder().records; }

int LiveGdiObjectCount() { return core::LivePensAndBrushes() + core::LiveDcCount(); }

}  // namespace platform::testing

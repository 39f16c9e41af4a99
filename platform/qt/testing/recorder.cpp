// The recorder of GDI primitives: each call with the state of its DC, for tests
// that check what was drawn rather than the pixels.
#include "platform/qt/core/dc.h"
#include "platform/qt/core/gdi_objects.h"
#include "platform/qt/seams.h"
#include "platform/qt/testing/seams_state.h"
#include "platform/testing.h"

namespace platform::testing {
namespace {

// Holds the recorded primitives in one static list. StartRecording empties it and installs OnDraw
// as the draw hook; OnDraw then copies each call, with the pen, brush and text colour of its DC,
// into a record. Stopping only removes the hook, so Recorded still answers until the next start or
// reset.
std::vector<GdiRecord>& Records() {
  static std::vector<GdiRecord> records;
  return records;
}

void OnDraw(seams::DrawOp op, const core::Dc& dc, std::vector<POINT> points, RECT rect,
            std::string text, UINT format) {
  GdiRecord record{};
  record.op = static_cast<GdiOp>(op);
  record.dc = dc.handle;
  record.points = std::move(points);
  record.rect = rect;
  const core::GdiObject* pen = core::GdiObjectOf(dc.pen);
  // A null pen counts as no pen, though its style, width and colour are still copied below.
  record.hasPen = pen != nullptr && !pen->null;
  if (pen != nullptr) {
    record.penStyle = pen->style;
    record.penWidth = pen->width;
    record.penColor = pen->color;
  }
  const core::GdiObject* brush = core::GdiObjectOf(dc.brush);
  record.hasBrush = brush != nullptr && !brush->null;
  if (brush != nullptr) record.brushColor = brush->color;
  record.textColor = dc.textColor;
  record.text = std::move(text);
  record.format = format;
  Records().push_back(std::move(record));
}

// OnDraw converts the operation by number, so an entry inserted before BitBlt in only one enum
// stops the build here.
static_assert(static_cast<int>(GdiOp::BitBlt) == static_cast<int>(seams::DrawOp::BitBlt));

}  // namespace

void StartRecording() {
  Records().clear();
  seams::Installed().draw = OnDraw;
}

void StopRecording() { seams::Installed().draw = nullptr; }

const std::vector<GdiRecord>& Recorded() { return Records(); }

int LiveGdiObjectCount() { return core::LivePensAndBrushes() + core::LiveDcCount(); }

void ResetRecorder() {
  StopRecording();
  Records().clear();
}

}  // namespace platform::testing

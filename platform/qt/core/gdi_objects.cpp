// Pens and brushes: created and deleted (selecting is the DC's business). Stock objects live for
// the whole process and are never deleted; an object still selected into a DC cannot be.
#include "platform/qt/core/gdi_objects.h"

#include <memory>
#include <unordered_map>

#include "platform/qt/core/errors.h"
#include "platform/qt/core/handles.h"

namespace platform::core {
namespace {

// Keeps the table that turns GDI handles into the objects behind them, and makes the pens and
// brushes in it. New objects enter through Insert, which gives the table sole ownership, and are
// found again through GdiObjectOf, which fills in the stock objects first. Code that selects an
// object into a DC raises its selections count and lowers it on leaving; DeleteObject relies on
// that count and on the stock flag to refuse.
std::unordered_map<uintptr_t, std::unique_ptr<GdiObject>>& Objects() {
  static std::unordered_map<uintptr_t, std::unique_ptr<GdiObject>> objects;
  return objects;
}

// Dash lengths in pixels, as the system draws one-pixel dashed pens.
QPen MakePen(int style, int width, COLORREF color) {
  if (style == PS_NULL) return QPen(Qt::NoPen);
  // Width 0 would make Qt's cosmetic pen, which ignores the painter's scaling; as 1 it scales with
  // the DC's mapping.
  const int w = width < 1 ? 1 : width;
  QPen pen(ToQColor(color));
  pen.setWidth(w);
  if (w == 1) {
    // A flat cap leaves out the last pixel of a line, as LineTo does.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    // Qt counts dash lengths in pen widths, so these are pixels only because w is 1 here.
    if (style == PS_DASH) pen.setDashPattern({18, 6});
    if (style == PS_DOT) pen.setDashPattern({3, 3});
  } else {
    // Wider dashed pens draw solid.
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  }
  return pen;
}

HGDIOBJ Insert(std::unique_ptr<GdiObject> object) {
  const uintptr_t key = NewHandleValue();
  Objects()[key] = std::move(object);
  return reinterpret_cast<HGDIOBJ>(key);
}

// A picture creates the same few pens over and over, one per element: each is
// made once and shared (QPen is implicitly shared), as stock pens are.
const QPen& SharedPen(int style, int width, COLORREF color) {
  struct Key {
    int style;
    int width;
    COLORREF color;
    bool operator==(const Key&) const = default;
  };
  struct Hash {
    size_t operator()(const Key& k) const {
      // Colour 0x0000FF, width 1, style 0 gives 0xFF0010. Very wide pens run into the colour's
      // bits, which costs only a collision, since the keys are compared in full.
      return (static_cast<size_t>(k.color) << 16) ^ (static_cast<size_t>(k.width) << 4) ^
             static_cast<size_t>(k.style);
    }
  };
  static auto& pens = *new std::unordered_map<Key, QPen, Hash>;
  const Key key{style, width, color};
  auto found = pens.find(key);
  if (found != pens.end()) return found->second;
  // Emptied before the insertion, so the entry returned below survives.
  if (pens.size() >= 256) pens.clear();
  return pens.emplace(key, MakePen(style, width, color)).first->second;
}

std::unique_ptr<GdiObject> NewPen(int style, int width, COLORREF color) {
  auto object = std::make_unique<GdiObject>();
  object->kind = GdiKind::Pen;
  object->style = style;
  object->width = width;
  object->color = color;
  object->null = style == PS_NULL;
  object->pen = SharedPen(style, width, color);
  return object;
}

std::unique_ptr<GdiObject> NewBrush(COLORREF color, bool null) {
  auto object = std::make_unique<GdiObject>();
  object->kind = GdiKind::Brush;
  object->color = color;
  object->null = null;
  object->brush = null ? QBrush(Qt::NoBrush) : QBrush(ToQColor(color));
  return object;
}

HGDIOBJ* StockTable() {
  static HGDIOBJ table[NULL_PEN + 1] = {};
  // Slot 0 is the first one filled, so it tells whether the table has been built.
  if (table[0] == nullptr) {
    const COLORREF brushes[] = {0xFFFFFF, 0xC0C0C0, 0x808080, 0x404040, 0x000000};
    for (int i = WHITE_BRUSH; i <= BLACK_BRUSH; ++i) table[i] = Insert(NewBrush(brushes[i], false));
    table[NULL_BRUSH] = Insert(NewBrush(0, true));
    table[WHITE_PEN] = Insert(NewPen(PS_SOLID, 1, 0xFFFFFF));
    table[BLACK_PEN] = Insert(NewPen(PS_SOLID, 1, 0));
    table[NULL_PEN] = Insert(NewPen(PS_NULL, 1, 0));
    // Each slot must be filled by now: a null handle would add an empty entry here and dereference
    // it.
    for (HGDIOBJ handle : table) Objects()[Key(handle)]->stock = true;
  }
  return table;
}

}  // namespace

HGDIOBJ AddGdiObject(std::unique_ptr<GdiObject> object) { return Insert(std::move(object)); }

// The table keeps ownership; the pointer holds until the object is deleted or reset, however much
// the table grows.
GdiObject* GdiObjectOf(HGDIOBJ handle) {
  StockTable();
  auto found = Objects().find(Key(handle));
  return found == Objects().end() ? nullptr : found->second.get();
}

QColor ToQColor(COLORREF color) {
  return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

// The two formats order their bytes oppositely and alpha is dropped: 0xFF112233 becomes 0x332211.
COLORREF FromQColor(QRgb rgb) { return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

// Counts whatever isn't stock, including objects of other kinds that came in through AddGdiObject.
int LivePensAndBrushes() {
  int live = 0;
  for (const auto& [key, object] : Objects()) live += object->stock ? 0 : 1;
  return live;
}

void ResetGdiObjects() {
  StockTable();
  for (auto it = Objects().begin(); it != Objects().end();) {
    if (it->second->stock) {
      // Stock objects stay because their handles are kept in statics; only their counts start
      // afresh.
      it->second->selections = 0;
      ++it;
    } else {
      it = Objects().erase(it);
    }
  }
}

}  // namespace platform::core

using platform::core::GdiKind;
using platform::core::GdiObject;
using platform::core::GdiObjectOf;

HGDIOBJ GetStockObject(int object) {
  // The number indexes the table directly, so this check also guards its bounds.
  if (object < WHITE_BRUSH || object > NULL_PEN) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return platform::core::StockTable()[object];
}

HPEN CreatePen(int style, int width, COLORREF color) {
  if (platform::core::ConsumeFailure("CreatePen")) return nullptr;
  if (style != PS_SOLID && style != PS_DASH && style != PS_DOT && style != PS_NULL) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return static_cast<HPEN>(platform::core::Insert(platform::core::NewPen(style, width, color)));
}

HBRUSH CreateSolidBrush(COLORREF color) {
  if (platform::core::ConsumeFailure("CreateSolidBrush")) return nullptr;
  return static_cast<HBRUSH>(
      platform::core::Insert(platform::core::NewBrush(color & 0xFFFFFF, false)));
}

BOOL DeleteObject(HGDIOBJ object) {
  GdiObject* found = GdiObjectOf(object);
  if (found == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // A pen in a DC has a count of at least 1 and stays until another is selected in its place. This
  // refusal leaves the last error untouched.
  if (found->stock || found->selections > 0) return FALSE;
  platform::core::Objects().erase(platform::core::Key(object));
  return TRUE;
}

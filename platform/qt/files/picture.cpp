// Pictures through Qt: a QImage at the window's device-pixel ratio for PNG,
// QSvgGenerator for SVG, a TikZ-writing device for LaTeX. Each becomes the
// device of a DC of its own, so the
// program draws into it as into a window; the finished picture is encoded in
// memory and written like every file, through a temporary file.
#include "platform/picture.h"

#include <QBuffer>
#include <QImage>
#include <QSvgGenerator>
#include <QWidget>

#include "platform/graphml.h"
#include "platform/qt/bridge.h"
#include "platform/qt/files/tikz.h"

namespace platform {
namespace {

// The generator writes into a buffer that it owns with it.
class SvgPicture : public QSvgGenerator {
 public:
  SvgPicture(int width, int height) {
    buffer_.open(QIODevice::WriteOnly);
    setOutputDevice(&buffer_);
    setSize(QSize(width, height));
    setViewBox(QRect(0, 0, width, height));
    setResolution(96);
    setTitle(QStringLiteral("Verticello"));
  }
  QByteArray Bytes() const { return buffer_.data(); }

 private:
  QBuffer buffer_;
};

}  // namespace

HDC BeginPicture(HWND window, PictureFormat format, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  std::unique_ptr<QPaintDevice> device;
  if (format == PictureFormat::Png) {
    const QWidget* widget = TopLevelOf(window);
    const qreal ratio = widget != nullptr ? widget->devicePixelRatioF() : 1.0;
    auto image = std::make_unique<QImage>(QSize(width, height) * ratio, QImage::Format_RGB32);
    image->setDevicePixelRatio(ratio);
    image->fill(Qt::white);
    device = std::move(image);
  } else if (format == PictureFormat::Svg) {
    device = std::make_unique<SvgPicture>(width, height);
  } else {
    device = std::make_unique<files::TikzDevice>(QSize(width, height),
                                                 format == PictureFormat::TikzBare);
  }
  HDC dc = NewDeviceDc(std::move(device), QSize(width, height));
  // The generator's page is transparent; a window's is white.
  if (!BeginDevicePainting(dc, /*fillWhite=*/format == PictureFormat::Svg)) {
    DeleteDC(dc);
    return nullptr;
  }
  return dc;
}

bool EndPicture(HDC dc, const char* path, std::string* error) {
  QPaintDevice* device = DeviceOf(dc);
  if (device == nullptr) {
    if (error != nullptr) *error = "invalid handle";
    return false;
  }
  EndDevicePainting(dc);
  QByteArray bytes;
  if (auto* svg = dynamic_cast<SvgPicture*>(device)) {
    bytes = svg->Bytes();
  } else if (auto* tikz = dynamic_cast<files::TikzDevice*>(device)) {
    bytes = tikz->Text();
  } else if (auto* image = dynamic_cast<QImage*>(device)) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image->save(&buffer, "PNG");
  }
  DeleteDC(dc);
  return WriteFileAtomically(path, bytes.toStdString(), error);
}

}  // namespace platform

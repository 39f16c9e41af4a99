// A paint device that turns what is drawn on it into a TikZ picture.
#pragma once

#include <QByteArray>
#include <QPaintDevice>
#include <QSize>
#include <memory>

namespace platform::files {

class TikzDevice : public QPaintDevice {
 public:
  // `bare` gives the tikzpicture alone, for \input into a document; otherwise
  // a LaTeX document that compiles on its own to one page of the drawing.
  TikzDevice(QSize logical, bool bare);
  ~TikzDevice() override;

  QPaintEngine* paintEngine() const override;
  QByteArray Text() const;  // UTF-8

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  class Engine;
  QSize logical_;
  bool bare_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace platform::files

// One set of icons for all of Qt's own dialogs the layer opens (file, print).
// Each new dialog asks the style for its icons again, and every fresh icon
// paints into a pixmap cache entry of its own that nothing ever looks up
// again; the cache keeps growing for as long as dialogs are opened. With
// these shared icons the entries are found again instead.
#pragma once

#include <QAbstractFileIconProvider>
#include <QImage>
#include <QPixmap>

class QWidget;

namespace platform::interactive {

// Gives the buttons of dialog (the named tool buttons and the standard buttons
// of its button boxes) the icons the first dialog of the same kind had. Call
// it once the dialog's buttons are all made.
void ShareButtonIcons(QWidget* dialog);

// A file icon provider for every file dialog: one icon per kind of entry
// (file, folder, home, link, drive) where the style supplies it, the theme's
// own where a theme names one.
QAbstractFileIconProvider* SharedFileIconProvider();

// A pixmap with the size and pixels of image, the same one each time: a view
// that turns a model's image into an icon on every repaint then paints one
// pixmap rather than a new one each time.
QPixmap SharedPixmapFor(const QImage& image);

}  // namespace platform::interactive

// SPDX-License-Identifier: MIT
#include "platform/qt/surface_image.h"

namespace vx {

// Lends a surface's pixels to Qt and converts regions both ways; the image points into the
// surface's own memory, which must outlive it.
QImage SurfaceImage(const TSurface& surface) {
  QImage image(reinterpret_cast<const uchar*>(surface.Data()), surface.Width(), surface.Height(),
               qsizetype(surface.Stride()) * 4, QImage::Format_RGB32);
  image.setDevicePixelRatio(surface.Ratio());
  return image;
}

QRegion ToQRegion(const TRegion& region) {
  QRegion result;
  for (const TRect& r : region.GetRects()) result += QRect(r.left, r.top, r.Width(), r.Height());
  return result;
}

TRegion ToTRegion(const QRegion& region) {
  TRegion result;
  // QRect's right() is the last column inside: left 10, width 5 gives 14, hence 15 here.
  for (const QRect& r : region) result.Add(TRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1));
  return result;
}

} // namespace vx

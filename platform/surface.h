// SPDX-License-Identifier: MIT
// A window's drawing surface: 32-bit pixels (0xFFRRGGBB) holding exactly what the screen
// shows, and the region that drawing may touch.
#pragma once

#include "platform/types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A set of disjoint rectangles.
class TRegion {
 public:
  TRegion() = default;
  explicit TRegion(const TRect& rect);

  void Add(const TRect& rect); // union
  void Clear() { Rects.clear(); }
  bool IsEmpty() const { return Rects.empty(); }
  bool Contains(int x, int y) const;
  TRect Bounds() const;
  TRegion Intersected(const TRect& rect) const;
  const std::vector<TRect>& GetRects() const { return Rects; }

 private:
  std::vector<TRect> Rects; // disjoint, none empty
};

// Pixel memory that changes its size in place where the allocator can: a large block is
// remapped, so its pixels are neither copied nor faulted in again.
class TPixelStore {
 public:
  TPixelStore() = default;
  TPixelStore(const TPixelStore& other);
  TPixelStore& operator=(const TPixelStore& other);
  TPixelStore(TPixelStore&& other) noexcept;
  TPixelStore& operator=(TPixelStore&& other) noexcept;
  ~TPixelStore();

  // Keeps the first min(old, count) pixels; the others are left unset.
  void Resize(std::size_t count);
  uint32* Data() { return Pixels; }
  const uint32* Data() const { return Pixels; }
  std::size_t Size() const { return Count; }

 private:
  uint32* Pixels = nullptr;
  std::size_t Count = 0;
};

// The pixels are device pixels: at a device pixel ratio r, logical pixel x covers the device
// columns from ToDevice(x) to ToDevice(x + 1). At ratio 1 the two are the same.
class TSurface {
 public:
  TSurface() = default;
  TSurface(int width, int height, uint32 fill = 0xFFFFFFFFu, double ratio = 1.0);

  // A surface of that size whose pixels are not made yet (MakePixels makes them): the size
  // of a window's surface may still change before anything is drawn on it.
  static TSurface Planned(int width, int height, double ratio = 1.0);
  bool HasPixels() const { return Pixels.Size() != 0 || W == 0 || H == 0; }
  void MakePixels(uint32 fill);
  // Made anew at another size and ratio, every pixel `fill`, in the memory it has (a planned
  // surface stays planned).
  void Remake(int width, int height, double ratio, uint32 fill);
  // Taller, keeping the rows it has; the new rows are `fill`.
  void GrowTo(int height, uint32 fill);

  // Size in device pixels.
  int Width() const { return W; }
  int Height() const { return H; }
  // Size in logical pixels, and the ratio between the two.
  int LogicalWidth() const { return LogicalW; }
  int LogicalHeight() const { return LogicalH; }
  double Ratio() const { return DeviceRatio; }
  // The device coordinate where logical coordinate v begins.
  int ToDevice(int v) const { return IntegerRatio ? v * IntegerRatio : DeviceOf(v); }
  TRect ToDevice(const TRect& r) const {
    return TRect(ToDevice(r.left), ToDevice(r.top), ToDevice(r.right), ToDevice(r.bottom));
  }
  uint32* Row(int y) { return Pixels.Data() + std::size_t(y) * std::size_t(W); }
  const uint32* Row(int y) const { return Pixels.Data() + std::size_t(y) * std::size_t(W); }
  uint32 Pixel(int x, int y) const { return Row(y)[x]; }
  uint32* Data() { return Pixels.Data(); }
  const uint32* Data() const { return Pixels.Data(); }
  // The logical rectangle the surface covers.
  TRect Bounds() const { return TRect(0, 0, LogicalW, LogicalH); }

  // Fills the logical rectangle (clipped to the surface) with one colour, ignoring any region.
  void Fill(const TRect& rect, uint32 pixel);
  // The same for a rectangle of device pixels that lies inside the surface.
  void FillDevice(const TRect& device, uint32 pixel);

 private:
  int DeviceOf(int v) const;
  void SetSize(int width, int height, double ratio);

  int W = 0;
  int H = 0;
  int LogicalW = 0;
  int LogicalH = 0;
  double DeviceRatio = 1.0;
  int IntegerRatio = 1; // the ratio when it is a whole number, else 0
  TPixelStore Pixels;
};

// Sets `count` pixels from `first` on to one colour, at about the speed of memset.
void FillPixels(uint32* first, std::size_t count, uint32 pixel);

// The 32-bit pixel for a colour value (explicit or palette index).
uint32 PixelOf(TColor color);

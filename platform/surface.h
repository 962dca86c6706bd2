// SPDX-License-Identifier: MIT
// A window's drawing surface: 32-bit pixels (0xFFRRGGBB) holding exactly what the screen
// shows, and the region that drawing may touch.
#pragma once

#include "platform/types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vx {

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

// Memory a window's surface can live in instead of its own: device pixels, rows `Stride`
// pixels apart. A toolkit lends its own picture of the window, so that the window's pixels
// are kept once. Later: none is lent now, but will be once the window system has given the
// window the size asked for (the surface waits for it rather than make pixels of its own).
struct TPixelMemory {
  uint32* Pixels = nullptr;
  std::size_t Stride = 0;
  bool Later = false;
  explicit operator bool() const { return Pixels != nullptr; }
  bool operator==(const TPixelMemory&) const = default;
};

// The pixels are device pixels: at a device pixel ratio r, logical pixel x covers the device
// columns from ToDevice(x) to ToDevice(x + 1). At ratio 1 the two are the same.
class TSurface {
 public:
  TSurface() = default;
  TSurface(int width, int height, uint32 fill = 0xFFFFFFFFu, double ratio = 1.0);
  // A copy has pixels of its own.
  TSurface(const TSurface& other);
  TSurface& operator=(const TSurface& other);
  TSurface(TSurface&& other) noexcept;
  TSurface& operator=(TSurface&& other) noexcept;

  // A surface of that size whose pixels are not made yet (MakePixels makes them): the size
  // of a window's surface may still change before anything is drawn on it.
  static TSurface Planned(int width, int height, double ratio = 1.0);
  bool HasPixels() const { return Base != nullptr || W == 0 || H == 0; }
  void MakePixels(uint32 fill);
  // Lives in lent memory from now on, its pixels those the memory holds: a planned surface
  // of its size.
  void LiveIn(const TPixelMemory& memory);
  // The memory it lives in when that is lent, else none.
  TPixelMemory LentMemory() const;
  // Made anew at another size and ratio, every pixel `fill`, in the memory it has (a planned
  // surface stays planned; one in lent memory becomes planned, for its memory has its old
  // size).
  void Remake(int width, int height, double ratio, uint32 fill);
  // Taller, keeping the rows it has; the new rows are `fill` (one in lent memory becomes
  // planned, its rows kept where it lives in the same memory again).
  void GrowTo(int height, uint32 fill);
  // Lower: one in lent memory becomes planned, its rows kept where it lives in the same memory
  // again, and a planned one is planned lower; one with pixels of its own keeps them all.
  void ShrinkTo(int height);
  // Forgets its pixels: planned again at its size.
  void Forget();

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
  uint32* Row(int y) { return Base + std::size_t(y) * RowStride; }
  const uint32* Row(int y) const { return Base + std::size_t(y) * RowStride; }
  uint32 Pixel(int x, int y) const { return Row(y)[x]; }
  uint32* Data() { return Base; }
  const uint32* Data() const { return Base; }
  // Pixels from one row to the next.
  std::size_t Stride() const { return RowStride; }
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
  TPixelStore Pixels;   // its own memory, when it is not lent
  uint32* Base = nullptr;
  std::size_t RowStride = 0;
  bool Lent = false;
};

// Sets `count` pixels from `first` on to one colour, at about the speed of memset.
void FillPixels(uint32* first, std::size_t count, uint32 pixel);

// The 32-bit pixel for a colour value (explicit or palette index).
uint32 PixelOf(TColor color);

} // namespace vx

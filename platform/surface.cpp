// SPDX-License-Identifier: MIT
#include "platform/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace vx {

namespace {

// The platform's default palette: the twenty static colours.
constexpr uint8 DefaultPalette[20][3] = {
    {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
    {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
    {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
    {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};

TRect Intersect(const TRect& a, const TRect& b) {
  return TRect(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
               std::min(a.bottom, b.bottom));
}

// Appends the parts of `r` that lie outside `cut` (at most four rectangles).
void Subtract(const TRect& r, const TRect& cut, std::vector<TRect>& out) {
  // The cut is first clipped to `r`, so the pieces below stay inside `r`. If the two do not meet,
  // `r` is passed on whole.
  TRect c = Intersect(r, cut);
  if (c.IsEmpty()) {
    out.push_back(r);
    return;
  }
  // The strips above and below take the full width, and the side pieces only the height of the
  // cut, so no two pieces overlap. Cutting (2, 3, 5, 6) from (0, 0, 10, 10) gives (0, 0, 10, 3),
  // (0, 6, 10, 10), (0, 3, 2, 6) and (5, 3, 10, 6): 91 pixels, which is 100 less the 9 cut out.
  if (r.top < c.top) out.emplace_back(r.left, r.top, r.right, c.top);
  if (c.bottom < r.bottom) out.emplace_back(r.left, c.bottom, r.right, r.bottom);
  if (r.left < c.left) out.emplace_back(r.left, c.top, c.left, c.bottom);
  if (c.right < r.right) out.emplace_back(c.right, c.top, r.right, c.bottom);
}

} // namespace

const TColor TColor::Black(0, 0, 0);
const TColor TColor::LtGray(192, 192, 192);
const TColor TColor::White(255, 255, 255);

// Red, green and blue of a colour value, as a pointer to three bytes. An explicit colour is
// unpacked into one buffer per thread, so the result must be used before the next call on that
// thread.
static const uint8* Components(COLORREF value) {
  static thread_local uint8 rgb[3];
  // A top byte of 1 marks a palette index in the low 16 bits: 0x01000007 gives entry 7, (192, 192,
  // 192). An index past the table gives entry 0, black.
  if ((value >> 24) == 1) {
    int index = int(value & 0xFFFF);
    if (index >= 0 && index < 20) return DefaultPalette[index];
    return DefaultPalette[0];
  }
  rgb[0] = uint8(value & 0xFF);
  rgb[1] = uint8((value >> 8) & 0xFF);
  rgb[2] = uint8((value >> 16) & 0xFF);
  return rgb;
}

uint8 TColor::Red() const {
  return Components(Value)[0];
}
uint8 TColor::Green() const {
  return Components(Value)[1];
}
uint8 TColor::Blue() const {
  return Components(Value)[2];
}

// Colour values keep red in the lowest byte and pixels keep blue there, so the order is turned
// round: 0x00F0CAA6 becomes 0xFFA6CAF0.
uint32 PixelOf(TColor color) {
  const uint8* c = Components(color);
  return 0xFF000000u | (uint32(c[0]) << 16) | (uint32(c[1]) << 8) | uint32(c[2]);
}

TRegion::TRegion(const TRect& rect) {
  Add(rect);
}

void TRegion::Add(const TRect& rect) {
  if (rect.IsEmpty()) return;
  // Keep the rectangles disjoint: add only the parts of `rect` not yet covered.
  std::vector<TRect> pieces{rect};
  // Each rectangle already held cuts the remaining pieces further. A `rect` that is wholly covered
  // runs out of pieces and leaves the region unchanged.
  for (const TRect& existing : Rects) {
    std::vector<TRect> next;
    for (const TRect& piece : pieces) Subtract(piece, existing, next);
    pieces.swap(next);
    if (pieces.empty()) return;
  }
  Rects.insert(Rects.end(), pieces.begin(), pieces.end());
}

bool TRegion::Contains(int x, int y) const {
  for (const TRect& r : Rects)
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
  return false;
}

// The smallest rectangle around the whole region, gaps included, so a point inside it need not be
// in the region.
TRect TRegion::Bounds() const {
  if (Rects.empty()) return TRect();
  TRect b = Rects.front();
  for (const TRect& r : Rects) {
    b.left = std::min(b.left, r.left);
    b.top = std::min(b.top, r.top);
    b.right = std::max(b.right, r.right);
    b.bottom = std::max(b.bottom, r.bottom);
  }
  return b;
}

TRegion TRegion::Intersected(const TRect& rect) const {
  TRegion result;
  for (const TRect& r : Rects) {
    TRect c = Intersect(r, rect);
    // Parts of disjoint rectangles are disjoint too, so they go in directly, without the cutting
    // that Add does.
    if (!c.IsEmpty()) result.Rects.push_back(c);
  }
  return result;
}

TPixelStore::TPixelStore(const TPixelStore& other) {
  Resize(other.Count);
  if (Count) std::memcpy(Pixels, other.Pixels, Count * sizeof(uint32));
}

TPixelStore& TPixelStore::operator=(const TPixelStore& other) {
  if (this != &other) {
    Resize(other.Count);
    if (Count) std::memcpy(Pixels, other.Pixels, Count * sizeof(uint32));
  }
  return *this;
}

TPixelStore::TPixelStore(TPixelStore&& other) noexcept
    : Pixels(std::exchange(other.Pixels, nullptr)), Count(std::exchange(other.Count, 0)) {}

TPixelStore& TPixelStore::operator=(TPixelStore&& other) noexcept {
  if (this != &other) {
    std::free(Pixels);
    Pixels = std::exchange(other.Pixels, nullptr);
    Count = std::exchange(other.Count, 0);
  }
  return *this;
}

TPixelStore::~TPixelStore() {
  std::free(Pixels);
}

void TPixelStore::Resize(std::size_t count) {
  if (count == Count) return;
  // Zero is handled apart because what realloc does with a size of 0 depends on the
  // implementation.
  if (count == 0) {
    std::free(Pixels);
    Pixels = nullptr;
    Count = 0;
    return;
  }
  if (count > SIZE_MAX / sizeof(uint32)) throw std::bad_alloc();
  void* grown = std::realloc(Pixels, count * sizeof(uint32));
  // On failure realloc leaves the old block alone, and `Pixels` and `Count` have not changed yet,
  // so the store is still valid when the exception leaves.
  if (!grown) throw std::bad_alloc();
  Pixels = static_cast<uint32*>(grown);
  Count = count;
}

TSurface::TSurface(int width, int height, uint32 fill, double ratio) {
  SetSize(width, height, ratio);
  MakePixels(fill);
}

TSurface::TSurface(const TSurface& other) {
  *this = other;
}

TSurface& TSurface::operator=(const TSurface& other) {
  if (this == &other) return *this;
  SetSize(other.LogicalW, other.LogicalH, other.DeviceRatio);
  // The old block is released before the new one is requested, so realloc has no outdated pixels
  // to carry over.
  Pixels.Resize(0);
  Base = nullptr;
  RowStride = 0;
  Lent = false;
  if (!other.Base) return *this;
  Pixels.Resize(std::size_t(W) * std::size_t(H));
  Base = Pixels.Data();
  RowStride = std::size_t(W);
  // Row by row, because a source in lent memory may have a stride wider than its rows; the copy is
  // packed with a stride of W.
  for (int y = 0; y < H; ++y) std::memcpy(Row(y), other.Row(y), std::size_t(W) * sizeof(uint32));
  return *this;
}

TSurface::TSurface(TSurface&& other) noexcept {
  *this = std::move(other);
}

TSurface& TSurface::operator=(TSurface&& other) noexcept {
  if (this == &other) return *this;
  W = other.W;
  H = other.H;
  LogicalW = other.LogicalW;
  LogicalH = other.LogicalH;
  DeviceRatio = other.DeviceRatio;
  IntegerRatio = other.IntegerRatio;
  Pixels = std::move(other.Pixels);
  // `Base` stays valid after the move, since the heap block changes owner without changing
  // address. The source keeps its size but is left planned.
  Base = std::exchange(other.Base, nullptr);
  RowStride = std::exchange(other.RowStride, 0);
  Lent = std::exchange(other.Lent, false);
  return *this;
}

TSurface TSurface::Planned(int width, int height, double ratio) {
  TSurface planned;
  planned.SetSize(width, height, ratio);
  return planned;
}

void TSurface::SetSize(int width, int height, double ratio) {
  LogicalW = std::max(width, 0);
  LogicalH = std::max(height, 0);
  // A ratio below 1, or NaN, fails this comparison and becomes 1.
  DeviceRatio = ratio >= 1.0 ? ratio : 1.0;
  const double whole = std::round(DeviceRatio);
  IntegerRatio = std::abs(DeviceRatio - whole) < 1e-9 ? int(whole) : 0;
  // ToDevice reads both ratio fields, so they must be set first. A width of 101 at ratio 1.5 gives
  // 151 device pixels.
  W = ToDevice(LogicalW);
  H = ToDevice(LogicalH);
}

void TSurface::MakePixels(uint32 fill) {
  const std::size_t count = std::size_t(W) * std::size_t(H);
  Pixels.Resize(count);
  Base = Pixels.Data();
  RowStride = std::size_t(W);
  Lent = false;
  if (count) FillPixels(Pixels.Data(), count, fill);
}

// The surface keeps only a pointer and never frees this memory, which must hold H rows and outlast
// its use here.
void TSurface::LiveIn(const TPixelMemory& memory) {
  Pixels.Resize(0);
  Base = memory.Pixels;
  RowStride = memory.Stride;
  Lent = true;
}

TPixelMemory TSurface::LentMemory() const {
  return Lent ? TPixelMemory{Base, RowStride} : TPixelMemory{};
}

void TSurface::Forget() {
  Pixels.Resize(0);
  Base = nullptr;
  RowStride = 0;
  Lent = false;
}

void TSurface::Remake(int width, int height, double ratio, uint32 fill) {
  const bool ownPixels = Base && !Lent;
  SetSize(width, height, ratio);
  if (ownPixels)
    MakePixels(fill);
  else
    Forget();
}

void TSurface::ShrinkTo(int height) {
  // A surface with its own pixels keeps its old height as well as its rows.
  if (height >= LogicalH || (Base && !Lent)) return;
  SetSize(LogicalW, height, DeviceRatio);
  Forget();
}

void TSurface::GrowTo(int height, uint32 fill) {
  if (height <= LogicalH) return;
  if (!Base || Lent) {
    SetSize(LogicalW, height, DeviceRatio);
    Forget();
    return;
  }
  // Width and ratio stay the same, so the stride does too and the old rows remain in place at the
  // front. At 100 device pixels wide, growing from 10 to 15 rows keeps 1000 pixels and fills the
  // 500 after them.
  const std::size_t kept = Pixels.Size();
  SetSize(LogicalW, height, DeviceRatio);
  const std::size_t count = std::size_t(W) * std::size_t(H);
  Pixels.Resize(count);
  // Resizing may have moved the block, so `Base` is taken again.
  Base = Pixels.Data();
  if (count > kept) FillPixels(Pixels.Data() + kept, count - kept, fill);
}

int TSurface::DeviceOf(int v) const {
  // A small allowance keeps products such as 4 * 1.75 = 7 whole despite rounding.
  return int(std::floor(double(v) * DeviceRatio + 1e-9));
}

void FillPixels(uint32* first, std::size_t count, uint32 pixel) {
  const uint8 byte = uint8(pixel);
  // memset repeats a single byte, so it fits only pixels whose four bytes are equal, such as
  // 0xFFFFFFFF.
  if (pixel == 0x01010101u * byte) {
    std::memset(first, byte, count * sizeof(uint32));
    return;
  }
  constexpr std::size_t SeedPixels = 16, CopyPixels = 4096;
#if defined(__x86_64__) || defined(__i386__)
  // The processor's string store writes whole cache lines without reading them first, as
  // memset does.
  if (count > SeedPixels) {
    // The instruction advances the address and counts the count down to zero, so both are declared
    // as read and written.
    asm volatile("rep stosl" : "+D"(first), "+c"(count) : "a"(pixel) : "memory");
    return;
  }
#endif
  // A short run set pixel by pixel, then copied on, each copy from the pixels just before
  // it: the library's copy stores whole cache lines where a pixel loop stores one at a time.
  std::size_t done = std::min(count, SeedPixels);
  for (std::size_t i = 0; i < done; ++i) first[i] = pixel;
  while (done < count) {
    // `n` never exceeds `done`, so source and target cannot overlap. For 100 pixels `done` goes
    // 16, 32, 64, 100; from 4096 on, the copies stop doubling.
    const std::size_t n = std::min({done, CopyPixels, count - done});
    std::memcpy(first + done, first + done - n, n * sizeof(uint32));
    done += n;
  }
}

void TSurface::Fill(const TRect& rect, uint32 pixel) {
  // Clipping is done in logical pixels and the edges are converted afterwards, so rectangles that
  // touch logically also touch on the device grid at a fractional ratio.
  FillDevice(ToDevice(Intersect(rect, Bounds())), pixel);
}

// Nothing is clipped here, and the surface must already have pixels, since rows are addressed from
// `Base`.
void TSurface::FillDevice(const TRect& c, uint32 pixel) {
  if (c.IsEmpty()) return;
  const std::size_t width = std::size_t(c.Width());
  // The stride must equal the width as well; otherwise a single run would also write the memory
  // between the rows.
  if (c.left == 0 && c.right == W && RowStride == std::size_t(W)) {
    // Whole rows lie end to end: one run.
    FillPixels(Row(c.top), width * std::size_t(c.Height()), pixel);
    return;
  }
  constexpr std::size_t NarrowPixels = 16;
  if (width < NarrowPixels) {
    // A tick or a text cell: row by row down the stride.
    uint32* row = Row(c.top) + c.left;
    for (int y = c.top; y < c.bottom; ++y, row += RowStride)
      for (std::size_t x = 0; x < width; ++x) row[x] = pixel;
    return;
  }
  // The first row once, then copies of it.
  uint32* first = Row(c.top) + c.left;
  FillPixels(first, width, pixel);
  for (int y = c.top + 1; y < c.bottom; ++y)
    std::memcpy(Row(y) + c.left, first, width * sizeof(uint32));
}

} // namespace vx

// SPDX-License-Identifier: MIT
#include "platform/win32/icon.h"

#include "platform/resource.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace vx {

namespace {

// The pixels of an XPM image as 0xAARRGGBB, row by row; empty when it cannot be read. Colours
// are "#RRGGBB" or "None" (transparent).
std::vector<DWORD> XpmPixels(const TIconResource& icon) {
  const std::span<const char* const> xpm = icon.Xpm;
  int width = 0, height = 0, colours = 0, perPixel = 0;
  // The list must hold the header, the colours and the rows: a 32 by 32 picture with 16 colours
  // needs at least 49 strings. The rows below are indexed on that count.
  if (xpm.empty() ||
      std::sscanf(xpm[0], "%d %d %d %d", &width, &height, &colours, &perPixel) != 4 ||
      width != icon.Width || height != icon.Height || perPixel < 1 ||
      xpm.size() < std::size_t(1 + colours + height))
    return {};
  std::map<std::string, DWORD> palette;
  for (int i = 1; i <= colours; ++i) {
    const std::string line = xpm[std::size_t(i)];
    // The search starts behind the key, whose own characters may be blanks or a "c".
    const std::size_t at = line.find(" c ", std::size_t(perPixel));
    if (line.size() < std::size_t(perPixel) || at == std::string::npos) return {};
    const std::string value = line.substr(at + 3);
    DWORD argb = 0; // "None"
    // A value in another form, a colour name for instance, keeps 0 and is transparent too.
    if (value.size() == 7 && value[0] == '#')
      argb = 0xFF000000u | DWORD(std::strtoul(value.c_str() + 1, nullptr, 16));
    palette[line.substr(0, std::size_t(perPixel))] = argb;
  }
  std::vector<DWORD> pixels;
  pixels.reserve(std::size_t(width) * std::size_t(height));
  for (int y = 0; y < height; ++y) {
    const std::string row = xpm[std::size_t(1 + colours + y)];
    if (row.size() < std::size_t(width * perPixel)) return {};
    for (int x = 0; x < width; ++x) {
      // Each pixel is a key of perPixel characters: with two of them, pixel 3 is cut from position
      // 6. A key that the palette lacks makes the whole picture unreadable.
      auto colour = palette.find(row.substr(std::size_t(x * perPixel), std::size_t(perPixel)));
      if (colour == palette.end()) return {};
      pixels.push_back(colour->second);
    }
  }
  return pixels;
}

} // namespace

HICON NativeIcon(int iconResId) {
  const TIconResource* icon = FindIconResource(iconResId);
  if (!icon) return nullptr;
  const std::vector<DWORD> pixels = XpmPixels(*icon);
  if (pixels.empty()) return nullptr;
  // A 32-bit colour picture with its alpha, and a mask that Windows wants beside it.
  BITMAPV5HEADER header{};
  header.bV5Size = sizeof header;
  header.bV5Width = icon->Width;
  // A negative height makes the bitmap top-down, the row order of the pixels; a positive one would
  // turn the picture upside down.
  header.bV5Height = -icon->Height;
  header.bV5Planes = 1;
  header.bV5BitCount = 32;
  // With BI_BITFIELDS the four masks below decide the channels, and they match the 0xAARRGGBB of
  // the pixels.
  header.bV5Compression = BI_BITFIELDS;
  header.bV5RedMask = 0x00FF0000;
  header.bV5GreenMask = 0x0000FF00;
  header.bV5BlueMask = 0x000000FF;
  header.bV5AlphaMask = 0xFF000000;
  void* bits = nullptr;
  ::HDC screen = GetDC(nullptr);
  HBITMAP colour = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS,
                                    &bits, nullptr, 0);
  ReleaseDC(nullptr, screen);
  if (!colour) return nullptr;
  // Rows of 32-bit pixels need no padding, so a single copy fills the bitmap.
  std::memcpy(bits, pixels.data(), pixels.size() * sizeof(DWORD));
  // The mask is set where the picture is transparent; its rows are whole 16-bit words.
  const int stride = (icon->Width + 15) / 16 * 2;
  std::vector<BYTE> maskBits(std::size_t(stride) * std::size_t(icon->Height), 0);
  // The leftmost pixel is the highest bit of its byte: x = 10 sets 0x20 in the row's second byte.
  for (int y = 0; y < icon->Height; ++y)
    for (int x = 0; x < icon->Width; ++x)
      if (!(pixels[std::size_t(y * icon->Width + x)] >> 24))
        maskBits[std::size_t(y * stride + x / 8)] |= BYTE(0x80 >> (x % 8));
  HBITMAP mask = CreateBitmap(icon->Width, icon->Height, 1, 1, maskBits.data());
  ICONINFO info{};
  info.fIcon = TRUE;
  info.hbmColor = colour;
  info.hbmMask = mask;
  HICON made = CreateIconIndirect(&info);
  // CreateIconIndirect copies both bitmaps, so they are released here whether or not an icon was
  // made.
  DeleteObject(colour);
  DeleteObject(mask);
  return made;
}

} // namespace vx

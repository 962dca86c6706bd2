// SPDX-License-Identifier: MIT
// Counts fontconfig's font matches from the program's start to its first picture on the X
// server (the first image it puts there, through shared memory or not), and prints the count
// to stderr then:
//   LD_PRELOAD=libfontconfig_matches.so vernalux
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <xcb/xcb.h>

static int Matches;
static int Reported;

static void ReportOnce(void) {
  if (__atomic_exchange_n(&Reported, 1, __ATOMIC_SEQ_CST)) return;
  fprintf(stderr, "fontconfig matches before the first paint: %d\n",
          __atomic_load_n(&Matches, __ATOMIC_SEQ_CST));
}

// The function this library stands in front of. Qt's X11 plugin loads the xcb libraries in a
// scope of their own, beyond RTLD_NEXT's reach: they are asked by name.
static void* Real(const char* library, const char* name) {
  void* handle = library ? dlopen(library, RTLD_LAZY | RTLD_NOLOAD) : NULL;
  return dlsym(handle ? handle : RTLD_NEXT, name);
}

void* FcFontMatch(void* config, void* pattern, int* result) {
  static void* (*real)(void*, void*, int*);
  if (!real) real = (void* (*)(void*, void*, int*))Real(NULL, "FcFontMatch");
  __atomic_add_fetch(&Matches, 1, __ATOMIC_SEQ_CST);
  return real(config, pattern, result);
}

typedef xcb_void_cookie_t (*TPutImage)(xcb_connection_t*, uint8_t, xcb_drawable_t,
                                       xcb_gcontext_t, uint16_t, uint16_t, int16_t, int16_t,
                                       uint8_t, uint8_t, uint32_t, const uint8_t*);

xcb_void_cookie_t xcb_put_image(xcb_connection_t* c, uint8_t format, xcb_drawable_t drawable,
                                xcb_gcontext_t gc, uint16_t width, uint16_t height, int16_t x,
                                int16_t y, uint8_t leftPad, uint8_t depth, uint32_t length,
                                const uint8_t* data) {
  static TPutImage real;
  if (!real) real = (TPutImage)Real("libxcb.so.1", "xcb_put_image");
  ReportOnce();
  return real(c, format, drawable, gc, width, height, x, y, leftPad, depth, length, data);
}

// As <xcb/shm.h> declares it.
typedef xcb_void_cookie_t (*TShmPutImage)(xcb_connection_t*, xcb_drawable_t, xcb_gcontext_t,
                                          uint16_t, uint16_t, uint16_t, uint16_t, uint16_t,
                                          uint16_t, int16_t, int16_t, uint8_t, uint8_t, uint8_t,
                                          uint32_t, uint32_t);

xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t* c, xcb_drawable_t drawable,
                                    xcb_gcontext_t gc, uint16_t totalWidth, uint16_t totalHeight,
                                    uint16_t srcX, uint16_t srcY, uint16_t srcWidth,
                                    uint16_t srcHeight, int16_t dstX, int16_t dstY, uint8_t depth,
                                    uint8_t format, uint8_t sendEvent, uint32_t segment,
                                    uint32_t offset) {
  static TShmPutImage real;
  if (!real) real = (TShmPutImage)Real("libxcb-shm.so.0", "xcb_shm_put_image");
  ReportOnce();
  return real(c, drawable, gc, totalWidth, totalHeight, srcX, srcY, srcWidth, srcHeight, dstX,
              dstY, depth, format, sendEvent, segment, offset);
}

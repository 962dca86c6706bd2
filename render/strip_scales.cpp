// The strip scales.
#include "app/wndw.h"

void TWndw::DrawStripScales(TDC& dc, int) {
  DrawStripIndex(dc);
}

// The stock scales.
#include "app/wndw.h"

void TWndw::DrawStockScales(TDC&, bool, TRect&) {}

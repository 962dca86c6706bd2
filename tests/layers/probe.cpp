// SPDX-License-Identifier: MIT
// A file of one layer that includes one header, LAYER_PROBE_HEADER, built against that layer's
// library alone (tests/CMakeLists.txt names both): it compiles where the layer may use the
// header, and fails to find the header where it may not.
#include LAYER_PROBE_HEADER

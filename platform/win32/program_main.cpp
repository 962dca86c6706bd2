// SPDX-License-Identifier: MIT
// The Win32 start-up: the program's main routine with the runtime's arguments, on a thread
// that the shell can hand the help book's opening to (COM in a single-threaded apartment). The
// manifest (packaging/windows/) makes the process per-monitor DPI aware before any window
// exists.
#include "platform/peer.h"

#include <objbase.h>

int main(int argc, char** argv) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  const int status = ProgramMain(argc, argv);
  CoUninitialize();
  return status;
}

// SPDX-License-Identifier: MIT
// A dialog template of the resource set as Windows reads one from memory: a DLGTEMPLATE with
// its font (DS_SETFONT), then one DLGITEMTEMPLATE per control, in the template's order, each
// item on a four-byte boundary.
#pragma once

#include "platform/resource.h"

#include <windows.h>

#include <vector>

namespace vx {

// The template's words, for CreateDialogIndirectParamW. A dialog made from it starts hidden
// (Show shows it); a modal one keeps its owner's enabling to its run.
std::vector<WORD> NativeDialogTemplate(const TDialogTemplate& dialogTemplate);

// The native style of a control of the kind, with the template's WS_ and SS_ flags.
DWORD NativeControlStyle(const TDialogItem& item);

} // namespace vx

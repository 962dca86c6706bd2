// SPDX-License-Identifier: MIT
#include "platform/win32/message_loop.h"

#include "platform/resource.h"
#include "platform/win32/dialog_peer.h"
#include "platform/win32/frame_peer.h"

#include <cwctype>
#include <string>
#include <utility>

namespace vx {

namespace {

// The accelerator flags of a key message, with the shift keys as they were when it was sent.
uint8 KeyFlags() {
  uint8 flags = FVIRTKEY;
  if (GetKeyState(VK_SHIFT) < 0) flags |= FSHIFT;
  if (GetKeyState(VK_CONTROL) < 0) flags |= FCONTROL;
  if (GetKeyState(VK_MENU) < 0) flags |= FALT;
  return flags;
}

// The letter of a menu text's mnemonic (the one after a single &), upper case; 0 for none.
wchar_t MnemonicOf(const std::wstring& text) {
  for (std::size_t at = text.find(L'&'); at != std::wstring::npos && at + 1 < text.size();
       at = text.find(L'&', at + 2))
    if (text[at + 1] != L'&') return wchar_t(towupper(text[at + 1]));
  return 0;
}

// Alt with the underlined letter of an item of the frame's menu bar: the item's command, or its
// drop-down menu opened in the frame, which takes the keyboard for it.
bool ChooseMenuItem(TWin32FramePeer& frame, std::uint16_t key, uint8 flags) {
  HMENU bar = GetMenu(frame.Native());
  if (!bar || !(flags & FALT)) return false;
  for (int i = 0; i < GetMenuItemCount(bar); ++i) {
    wchar_t text[64] = {};
    GetMenuStringW(bar, UINT(i), text, 64, MF_BYPOSITION);
    if (MnemonicOf(text) != wchar_t(key)) continue;
    if (GetSubMenu(bar, i)) {
      SetForegroundWindow(frame.Native());
      SendMessageW(frame.Native(), WM_SYSCOMMAND, SC_KEYMENU, LPARAM(towlower(wchar_t(key))));
    } else {
      Dispatch(frame.Owner(), {WM_COMMAND, GetMenuItemID(bar, i), 0, {}});
    }
    return true;
  }
  return false;
}

// Hands a key to the program before Windows sees it; true when it was taken. In the frame,
// an accelerator or the frame's own key handling. In a reference window (which only shows
// texts) every key but Escape, which closes it, is the frame's: its key handling, then the
// menu bar's Alt letters. In another modeless window of the frame, the frame's accelerators,
// then the dialog's keys.
bool TakeKeyDown(MSG& message) {
  const std::uint16_t key = std::uint16_t(message.wParam);
  const uint8 flags = KeyFlags();
  ::HWND root = GetAncestor(message.hwnd, GA_ROOT);
  if (TWin32FramePeer* frame = FramePeerOfNative(root))
    return KeyPressed(frame->Owner(), key, flags);
  const TWin32DialogPeer* dialog = ModelessDialogOf(root);
  TWin32FramePeer* frame = dialog ? FramePeerOfNative(GetWindow(root, GW_OWNER)) : nullptr;
  if (!frame) return false;
  if (dialog->ShowsTextsOnly() && key != VK_ESCAPE)
    return KeyPressed(frame->Owner(), key, flags) || ChooseMenuItem(*frame, key, flags);
  return AcceleratorPressed(frame->Owner(), key, flags);
}

// Whether a key with Alt was taken since Alt went down: Windows never saw it, and would take
// Alt's release for Alt pressed alone, which opens the window's menu.
bool AltKeyTaken = false;

bool TakeKey(MSG& message) {
  switch (message.message) {
  case WM_KEYDOWN:
  case WM_SYSKEYDOWN:
    if (TakeKeyDown(message)) {
      if (GetKeyState(VK_MENU) < 0) AltKeyTaken = true;
      return true;
    }
    break;
  case WM_KEYUP:
  case WM_SYSKEYUP:
    if (message.wParam == VK_MENU && std::exchange(AltKeyTaken, false)) return true;
    break;
  }
  ::HWND root = GetAncestor(message.hwnd, GA_ROOT);
  return ModelessDialogOf(root) && IsDialogMessageW(root, &message) != 0;
}

} // namespace

int RunMessageLoop() {
  MSG message{};
  for (;;) {
    // Whenever the queue is empty, the application's idle action runs for as long as it asks
    // to, before the loop waits for the next message.
    for (long idleCount = 0; !PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);)
      if (!RunIdleAction(idleCount++)) break;
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == -1) return 1;
    if (got == 0) return int(message.wParam);
    if (TakeKey(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void EndMessageLoop(int status) {
  PostQuitMessage(status);
}

void RunModalLoop(::HWND dialog, const bool& running) {
  MSG message{};
  while (running) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == -1) return;
    if (got == 0) {
      PostQuitMessage(int(message.wParam));
      return;
    }
    if (IsDialogMessageW(dialog, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

} // namespace vx

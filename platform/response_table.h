// SPDX-License-Identifier: MIT
// Event tables: constant tables that map a message (a mouse or key message, or a command with
// its id) to a member function of a window class. A window's Find searches its own table and
// then its base class's.
#pragma once

#include "platform/constants.h"
#include "platform/types.h"

#include <cstddef>
#include <functional>

namespace vx {

struct TEventInfo {
  TMessage Message;
  std::function<void()> Handler; // filled in by Find when an entry matches
};

template <class T> struct TResponseTableEntry {
  uint Msg;
  uint Id;
  void (T::*Command)();
  void (T::*Mouse)(uint modifiers, const TPoint& point);
  void (T::*Key)(uint key, uint modifiers) = nullptr;
};

template <class T> constexpr TResponseTableEntry<T> EvCommand(uint id, void (T::*handler)()) {
  return {WM_COMMAND, id, handler, nullptr};
}

// A message whose handler takes nothing from it (WM_DISPLAYCHANGE, WM_ENDSESSION).
template <class T> constexpr TResponseTableEntry<T> EvMessage(uint msg, void (T::*handler)()) {
  return {msg, 0, handler, nullptr};
}

template <class T>
constexpr TResponseTableEntry<T> EvMouse(uint msg, void (T::*handler)(uint, const TPoint&)) {
  return {msg, 0, nullptr, handler};
}

template <class T>
constexpr TResponseTableEntry<T> EvKey(uint msg, void (T::*handler)(uint, uint)) {
  return {msg, 0, nullptr, nullptr, handler};
}

// Looks the message up in one class's table; on a match binds the handler to the object.
template <class T, std::size_t N>
bool SearchEntries(T* self, const TResponseTableEntry<T> (&table)[N], TEventInfo& info) {
  const TMessage& m = info.Message;
  for (const TResponseTableEntry<T>& entry : table) {
    if (entry.Msg != m.Msg) continue;
    if (entry.Command) {
      if (m.Msg == WM_COMMAND && entry.Id != m.Id) continue;
      auto handler = entry.Command;
      info.Handler = [self, handler] { (self->*handler)(); };
    } else if (entry.Key) {
      auto handler = entry.Key;
      info.Handler = [self, handler, m] { (self->*handler)(m.Key, m.Modifiers); };
    } else {
      auto handler = entry.Mouse;
      info.Handler = [self, handler, m] { (self->*handler)(m.Modifiers, m.Point); };
    }
    return true;
  }
  return false;
}

} // namespace vx

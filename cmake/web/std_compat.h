// SPDX-License-Identifier: MIT
// The few C++20 library pieces that the libc++ of Debian's Emscripten predates: std::bit_cast
// and the three-way comparison of std::pair. Included ahead of every source of ours in the
// Emscripten builds (cmake/layers.cmake); with a newer library it adds nothing.
#pragma once

#include <version>

#include <compare>
#include <type_traits>
#include <utility>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
} // namespace std
#endif

#if !defined(__cpp_lib_three_way_comparison)
namespace std {
template <class T1, class T2, class U1, class U2>
constexpr common_comparison_category_t<decltype(declval<const T1&>() <=> declval<const U1&>()),
                                       decltype(declval<const T2&>() <=> declval<const U2&>())>
operator<=>(const pair<T1, T2>& a, const pair<U1, U2>& b) {
  if (const auto first = a.first <=> b.first; first != 0) return first;
  return a.second <=> b.second;
}
} // namespace std
#endif

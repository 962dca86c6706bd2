# SPDX-License-Identifier: MIT
# Builds run under Node with Emscripten: the module compiled at once from the file, since this
# Emscripten's loader would otherwise fetch() it, which in Node 18 and later cannot read a file
# path. (The library pieces its libc++ lacks come with cmake/layers.cmake.)
if(EMSCRIPTEN)
  add_link_options(-sWASM_ASYNC_COMPILATION=0 -sALLOW_MEMORY_GROWTH=1)
endif()

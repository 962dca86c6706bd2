# SPDX-License-Identifier: MIT
# Builds run under Node with Emscripten: the library pieces its libc++ lacks, and the module
# compiled at once from the file, since this Emscripten's loader would otherwise fetch() it,
# which in Node 18 and later cannot read a file path.
if(EMSCRIPTEN)
  add_compile_options("SHELL:-include ${CMAKE_CURRENT_LIST_DIR}/std_compat.h")
  add_link_options(-sWASM_ASYNC_COMPILATION=0 -sALLOW_MEMORY_GROWTH=1)
endif()

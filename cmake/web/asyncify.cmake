# SPDX-License-Identifier: MIT
# Asyncify lets the page's program wait inside a call for the page's next input: the message
# loop, and the modal runs of dialogs and message boxes inside it. Only the functions on the
# stack while it waits are instrumented, not every function that an indirect call might reach
# (the paint, the drawing): the analysis follows direct calls from the wait upwards, and the
# functions below are those it cannot find, because an indirect call (a virtual function, an
# event table's handler) leads to them or from them. A function missing here fails only when
# its wait runs: the page test opens every wait the program has (Preferences, About).
#
# VERNALUX_ASYNCIFY_OPTIONS: how Asyncify runs, for the page and for the benchmark of its
# paint (bench/web/).
# vernalux_page_waits(TARGET): the page's own list of the functions on its waiting stack.
set(VERNALUX_ASYNCIFY_OPTIONS -sASYNCIFY -sASYNCIFY_IGNORE_INDIRECT -sASYNCIFY_STACK_SIZE=65536)

# Names as the optimized WebAssembly has them (the optimizer inlines the message loop into
# main, About's message box into its command), '*' for any text.
set(VERNALUX_PAGE_WAITING_FUNCTIONS
  # The message loop, in main and in a modal run, hands each message to its screen object
  # (virtual TPageObject::Receive)...
  "main"
  "vx::ProcessPageMessage()"
  "*TWebFramePeer::Receive(vx::TPageMessage const&)"
  # ...the frame, through the core's call for backends, to its event table's handler (through
  # a std::function)...
  "vx::Dispatch(vx::TWindow&, vx::TMessage const&)"
  "vx::TWindow::Dispatch(vx::TMessage const&)"
  "std::__2::__function::__func*SearchEntries*::operator()()"
  # ...whose handler runs a modal dialog (virtual TWindowPeer::RunModal). About's message box
  # is a direct call, which the analysis follows.
  "TWndw::CmPreferences()"
  "vx::TDialog::Execute()"
)

function(vernalux_page_waits target)
  set(list ${CMAKE_CURRENT_BINARY_DIR}/asyncify_waiting_functions.txt)
  list(JOIN VERNALUX_PAGE_WAITING_FUNCTIONS "\n" lines)
  file(CONFIGURE OUTPUT ${list} CONTENT "${lines}\n" @ONLY)
  target_link_options(${target} PRIVATE ${VERNALUX_ASYNCIFY_OPTIONS} "-sASYNCIFY_ADD=@${list}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${list})
endfunction()

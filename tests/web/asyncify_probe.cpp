// SPDX-License-Identifier: MIT
// Whether the tool chain can wait inside a call for something the browser's event loop does
// later, as modal dialogs will: the wait below returns only after a timer of the JavaScript
// side has run. Built with Asyncify and without exceptions, as the web build will be.
#include <emscripten.h>

#include <cstdio>

EM_JS(void, answer_later, (int* answer), {
  setTimeout(function() { HEAP32[answer >> 2] = 42; }, 20);
});

int WaitForAnswer() {
  int answer = 0;
  answer_later(&answer);
  int turns = 0;
  while (answer == 0 && turns < 5000) {
    emscripten_sleep(1);
    ++turns;
  }
  return answer;
}

int main() {
  const int answer = WaitForAnswer();
  std::printf("asyncify: the wait returned %d\n", answer);
  return answer == 42 ? 0 : 1;
}

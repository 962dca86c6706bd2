// SPDX-License-Identifier: MIT
// The queue the program's message loop takes its messages from, one at a time: the page's
// input is posted at once; what the program posts itself is queued by a zero-delay callback,
// as a window system posts to its own queue. A message is [kind, handle, numbers...].
const queue = [];
let wake = null; // resolves the loop's wait, while it waits
let postsPending = 0;

export function post(message) {
  queue.push(message);
  if (!wake) return;
  const resume = wake;
  wake = null;
  resume();
}

export function postLater(message) {
  ++postsPending;
  setTimeout(() => {
    --postsPending;
    post(message);
  }, 0);
}

export function nextMessage() {
  if (queue.length) return Promise.resolve(queue.shift());
  return new Promise((resolve) => {
    wake = () => resolve(queue.shift());
  });
}

// Whether the program waits for input with nothing queued or posted.
export function idle() {
  return wake !== null && queue.length === 0 && postsPending === 0;
}

// SPDX-License-Identifier: MIT
// A file of the system that includes a Qt header. Built against the system's library, which
// sees the platform's core alone, it must not compile: the system's own headers are found, the
// toolkit's are not.
#include "app/wndw.h"

#include <QWidget>

// SPDX-License-Identifier: MIT
// What the driver reports of the running program: one fact per line, and pictures.
#pragma once

#include <QImage>

#include <string>

class TWndw;

// Which place of the window the facts give: the one the window has recorded, or the one its
// settings store if the program ends now.
enum class TReportedPlace { Recorded, Stored };
// The facts, NAME<TAB>VALUE per line, in UTF-8.
std::string ReportFacts(TWndw& window, TReportedPlace place);
// The client area as the screen shows it, child windows included.
QImage ClientPicture(TWndw& window);
// The rule drawn afresh over the whole client area, child windows included as they are; it
// changes nothing in the program.
QImage FreshClientPicture(TWndw& window);

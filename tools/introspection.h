// How the driver and the tests find the program's windows: by the dialog template each was
// made from.
#pragma once

#include <vector>

class QWidget;

// The visible top-level windows made from the dialog template.
std::vector<QWidget*> WindowsOfTemplate(int templateId);
// How many of them there are.
int OpenWindows(int templateId);
// Closes the open reference windows (the Legend, Table M and Table P) and lets the closes take
// effect.
void CloseReferenceWindows();

// The help viewer: a window that shows a help book at its contents page.
#pragma once

#include <string>
#include <vector>

class TWindow;

// Opens (or brings forward) the viewer on the named file, owned by the window. The file is
// looked for in the current directory first, then where the program is installed; a file
// that cannot be found is reported in the viewer itself.
bool OpenHelpViewer(TWindow* owner, const std::string& fileName);
void CloseHelpViewer();
bool IsHelpViewerOpen();

// The places where the viewer looks for a help file, in order.
std::vector<std::string> HelpSearchPath(const std::string& fileName);

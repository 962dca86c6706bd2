// The platform layer's windows without screen objects, for the readings tests where the toolkit
// is not at hand: a window keeps its attributes as it does before it is created, and never gets
// a screen object. The fixture's screen is 1024 x 768, as on the desktop test run. What would
// need a screen object (dialogs, the application, fonts, help) ends the test program with a
// message, so that a test that reaches it fails rather than passes on nothing.
#include "app/wndw.h"
#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/font_face.h"
#include "platform/resource.h"
#include "platform/winapi.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// No window here ever has one.
class TWindowPeer {
 public:
  virtual ~TWindowPeer() = default;
};

namespace {

constexpr int ScreenWidth = 1024;
constexpr int ScreenHeight = 768;

[[noreturn]] void Unavailable(const char* what) {
  std::fprintf(stderr, "%s needs a screen object, which this test build has not\n", what);
  std::abort();
}

} // namespace

int GetSystemMetrics(int index) {
  switch (index) {
  case SM_CXSCREEN:
    return ScreenWidth;
  case SM_CYSCREEN:
    return ScreenHeight;
  }
  return 0;
}

// Without a screen object there is no window to focus.
HWND SetFocus(HWND) {
  return nullptr;
}

bool SetWindowTextA(HWND, const char*) {
  Unavailable("SetWindowTextA");
}

bool WinHelpA(HWND, const char*, uint, unsigned long) {
  Unavailable("WinHelpA");
}

std::shared_ptr<const TFontFace> RealizeFont(int, int, int, bool, const char*, double) {
  Unavailable("RealizeFont");
}

TFontFace::~TFontFace() = default;

const TGlyph& TFontFace::Glyph(uint8) const {
  Unavailable("TFontFace::Glyph");
}

// --- Modules and windows ---

TModule::TModule(const char* name) : Name(name ? name : "") {}
TModule::~TModule() = default;

TModule* TModule::Program() {
  static TModule program("vernalux");
  return &program;
}

TWindow::TWindow(TWindow* parent, const char* title, TModule* module)
    : Parent(parent), Module(module ? module : TModule::Program()), Title(title ? title : "") {
  if (Parent) Parent->AddChild(this);
}

TWindow::~TWindow() {
  while (!Children.empty()) delete Children.back();
  if (Parent) Parent->RemoveChild(this);
}

void TWindow::AddChild(TWindow* child) {
  Children.push_back(child);
}

void TWindow::RemoveChild(TWindow* child) {
  Children.erase(std::remove(Children.begin(), Children.end(), child), Children.end());
}

bool TWindow::Find(TEventInfo&) {
  return false;
}
void TWindow::Paint(TDC&, bool, TRect&) {}
void TWindow::SetupWindow() {}
std::unique_ptr<TWindowPeer> TWindow::MakePeer() {
  return nullptr;
}
bool TWindow::Create() {
  Unavailable("TWindow::Create");
}
void TWindow::Destroy(int) {}
void TWindow::CleanupWindow() {}
HWND TWindow::GetHandle() const {
  return nullptr;
}
TRect TWindow::GetWindowRect() const {
  return TRect();
}

bool TWindow::SetWindowPos(HWND, int x, int y, int w, int h, uint flags) {
  if (!(flags & SWP_NOMOVE)) {
    Attr.X = x;
    Attr.Y = y;
  }
  if (!(flags & SWP_NOSIZE)) {
    Attr.W = w;
    Attr.H = h;
  }
  return true;
}

void TWindow::InvalidateRect(const TRect&, bool) {}
void TWindow::UpdateWindow() {}
bool TWindow::EnableWindow(bool) {
  return false;
}

bool TWindow::LoadAcceleratorTable() {
  if (!Attr.AccelTable || !FindAcceleratorTable(Attr.AccelTable)) return false;
  LoadedAccelTable = Attr.AccelTable;
  return true;
}

TFrameWindow::TFrameWindow(TWindow* parent, const char* title, TWindow*, bool, TModule* module)
    : TWindow(parent, title, module) {
  Attr.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
  if (!parent) Attr.Style &= ~WS_CHILD;
}
TFrameWindow::~TFrameWindow() = default;
bool TFrameWindow::Find(TEventInfo& info) {
  return TWindow::Find(info);
}
void TFrameWindow::Paint(TDC&, bool, TRect&) {}

bool TFrameWindow::AssignMenu(int menuResId) {
  if (!FindMenuResource(menuResId)) return false;
  MenuResId = menuResId;
  return true;
}

bool TFrameWindow::SetIconSm(TModule*, int iconResId) {
  if (!FindIconResource(iconResId)) return false;
  IconSmResId = iconResId;
  return true;
}

std::unique_ptr<TWindowPeer> TFrameWindow::MakePeer() {
  return nullptr;
}

// --- Dialogs and the application: not available ---

TDialog::TDialog(TWindow* parent, int, TModule* module) : TWindow(parent, nullptr, module) {
  Unavailable("TDialog");
}
TDialog::~TDialog() = default;
bool TDialog::Create() {
  Unavailable("TDialog::Create");
}
int TDialog::Execute() {
  Unavailable("TDialog::Execute");
}
void TDialog::SetupWindow() {}
bool TDialog::Find(TEventInfo&) {
  return false;
}
void TDialog::CmOk() {}
void TDialog::CmCancel() {}
std::unique_ptr<TWindowPeer> TDialog::MakePeer() {
  return nullptr;
}

TControl::TControl(TWindow* parent, int, TModule* module) : TWindow(parent, nullptr, module) {
  Unavailable("TControl");
}
TControl::~TControl() = default;
std::unique_ptr<TWindowPeer> TControl::MakePeer() {
  return nullptr;
}
TEdit::TEdit(TWindow* parent, int resourceId, uint textLimit, TModule* module)
    : TControl(parent, resourceId, module), TextLimit(textLimit) {}
TCheckBox::TCheckBox(TWindow* parent, int resourceId, TModule* module)
    : TControl(parent, resourceId, module) {}
void TCheckBox::SetCheck(uint) {}
TRadioButton::TRadioButton(TWindow* parent, int resourceId, TModule* module)
    : TCheckBox(parent, resourceId, module) {}

TApplication::TApplication(const char* name, TModule*, void*) : TModule(name) {
  Unavailable("TApplication");
}
TApplication::~TApplication() = default;
bool TApplication::InitInstance() {
  Unavailable("TApplication::InitInstance");
}
void TApplication::InitMainWindow() {}
int TApplication::Run() {
  Unavailable("TApplication::Run");
}
TFrameWindow* TApplication::SetMainWindow(TFrameWindow*) {
  Unavailable("TApplication::SetMainWindow");
}
int TApplication::MessageBox(HWND, const char*, const char*, uint) {
  Unavailable("TApplication::MessageBox");
}
TApplication* TApplication::Current() {
  return nullptr;
}

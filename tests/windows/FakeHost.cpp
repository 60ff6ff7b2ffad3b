// A fake drawing host: a COM local server (LocalServer32) that serves the document host's
// object model over IDispatch under the application and RGB colour class identifiers of
// both host versions, so that the plug-in libraries reach it as they reach the real host.
//   FakeHost /regserver [options]   registers it (HKEY_CLASSES_ROOT, which is what Wine's
//                                   COM reads), with the options it is started with
//   FakeHost /unregserver           removes the registration
//   FakeHost -Embedding [options]   what COM starts; serves until its last object goes
// Options:
//   --drawing FILE      the open document (DrawingText.h); without it no document is open
//   --fail MEMBER       MEMBER raises a host error      --fail-all   every member does
//   --exit-on MEMBER    the process ends when MEMBER is called
//   --log FILE          each call's member name is appended to FILE
#include <windows.h>
// The document host's colours have members of these names.
#undef RGB
#undef CMYK

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/HostClassIds.h"
#include "host/com/Variant.h"
#include "host/document/Application.h"
#include "host/document/Color.h"
#include "host/document/Document.h"
#include "host/document/DrawingText.h"
#include "windows/ServedObject.h"

namespace {

using namespace vexa;

const std::string_view kClassIds[] = {
    Illustrator_TLB::CLASS_Application_CS6, Illustrator_TLB::CLASS_Application_CS5,
    Illustrator_TLB::CLASS_RGBColor_CS6, Illustrator_TLB::CLASS_RGBColor_CS5};

bool IsApplicationClass(std::size_t index) { return index < 2; }

std::shared_ptr<document::TApplication>& TheApplication() {
  static auto application = std::make_shared<document::TApplication>();
  return application;
}

// The open document, for the test members that act on it; a host error without one.
document::TDocument& OpenDrawing() {
  const std::shared_ptr<document::TDocument>& drawing = TheApplication()->Document();
  if (!drawing) throw Illustrator_TLB::EHostError("no document is open");
  return *drawing;
}

bool everServed = false;

class TClassFactory final : public IClassFactory {
 public:
  explicit TClassFactory(bool application) : application_(application) {}
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (out == nullptr) return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IClassFactory)) {
      *out = static_cast<IClassFactory*>(this);
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  // Lives as long as the process.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    // A running host answers every creation of its application with itself.
    IDispatch* object = application_
                            ? testing::ServeApplication(TheApplication())
                            : testing::ServeColor(std::make_shared<document::THostColor>(document::TColor::RGB(0, 0, 0)));
    everServed = true;
    HRESULT hr = object->QueryInterface(iid, out);
    object->Release();
    return hr;
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

 private:
  bool application_;
};

std::wstring Wide(std::string_view text) { return com::WideFromUtf8(text); }

std::wstring OwnPath() {
  wchar_t path[MAX_PATH];
  DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  return std::wstring(path, length);
}

std::wstring ServerKey(std::string_view classId) { return L"CLSID\\" + Wide(classId); }

int Register(const std::wstring& options) {
  std::wstring command = L"\"" + OwnPath() + L"\"" + options;
  for (std::string_view classId : kClassIds) {
    HKEY key = nullptr;
    std::wstring path = ServerKey(classId) + L"\\LocalServer32";
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS) {
      std::fprintf(stderr, "FakeHost: cannot write %ls\n", path.c_str());
      return 2;
    }
    RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                   static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
  }
  return 0;
}

int Unregister() {
  for (std::string_view classId : kClassIds) RegDeleteTreeW(HKEY_CLASSES_ROOT, ServerKey(classId).c_str());
  return 0;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Serves until the last served object is released (or, as a safety net for a client
// that died holding references, until two minutes pass without a call).
int Serve() {
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 2;
  static TClassFactory applicationFactory(true);
  static TClassFactory colorFactory(false);
  std::vector<DWORD> cookies;
  for (std::size_t i = 0; i < std::size(kClassIds); ++i) {
    CLSID clsid{};
    CLSIDFromString(Wide(kClassIds[i]).c_str(), &clsid);
    DWORD cookie = 0;
    IClassFactory* factory = IsApplicationClass(i) ? &applicationFactory : &colorFactory;
    if (SUCCEEDED(CoRegisterClassObject(clsid, factory, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &cookie))) {
      cookies.push_back(cookie);
    }
  }
  SetTimer(nullptr, 0, 100, nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.message == WM_TIMER) {
      bool idle = everServed && testing::ServedObjectCount() == 0;
      if (idle || std::chrono::steady_clock::now() - testing::LastCallTime() > std::chrono::minutes(2)) break;
    }
    DispatchMessageW(&message);
  }
  for (DWORD cookie : cookies) CoRevokeClassObject(cookie);
  TheApplication().reset();
  CoUninitialize();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "/unregserver") return Unregister();
  bool registering = !args.empty() && args[0] == "/regserver";
  std::wstring options;
  testing::TFakeHostMode& mode = testing::FakeHostMode();
  std::string drawing;
  for (std::size_t i = registering ? 1 : 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    bool hasValue = i + 1 < args.size();
    if (arg == "-Embedding" || arg == "/Embedding") continue;
    if (arg == "--fail-all") {
      mode.failAll = true;
    } else if (hasValue && (arg == "--drawing" || arg == "--fail" || arg == "--exit-on" || arg == "--log")) {
      const std::string& value = args[++i];
      if (arg == "--drawing") drawing = value;
      if (arg == "--fail") mode.failMember = value;
      if (arg == "--exit-on") mode.exitMember = value;
      if (arg == "--log") mode.logPath = value;
      options += L" " + Wide(arg) + L" \"" + Wide(value) + L"\"";
      continue;
    } else {
      std::fprintf(stderr, "FakeHost: unknown argument %s\n", arg.c_str());
      return 2;
    }
    options += L" " + Wide(arg);
  }
  if (registering) return Register(options);
  mode.openDrawing = [](const std::string& text) { TheApplication()->Open(testing::DrawingFromText(text)); };
  mode.selectItems = [](const std::string& positions) { testing::SelectInDrawingOrder(OpenDrawing(), positions); };
  mode.drawingChanges = [] { return testing::DrawingChanges(OpenDrawing()); };
  try {
    if (!drawing.empty()) TheApplication()->Open(testing::DrawingFromText(ReadFile(drawing)));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "FakeHost: %s\n", e.what());
    return 2;
  }
  return Serve();
}

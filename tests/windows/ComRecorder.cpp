// The recording IDispatch objects, their class factory and the journal file.
#include "tests/windows/ComRecorder.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>

#include "platform/text/Utf16.h"

namespace {

// Counts TRecorderObject instances across every factory; reaching zero signals the event from
// RecorderObjectsGoneEvent.
std::atomic<long> liveObjects{0};

// A string up to its terminator, or `length` characters of it (a BSTR may hold a zero).
std::string Utf8(const wchar_t* text, int length = -1) {
  if (!text) return {};
  return ToUtf8(length < 0 ? std::wstring(text) : std::wstring(text, static_cast<std::size_t>(length)));
}

// Pads to at least four lowercase hex digits, so locale 0x409 is written as "0409".
std::string Hex(unsigned long value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04lx", value);
  return buffer;
}

// Only booleans and strings are spelled out. A VARIANT_BOOL true prints as "-1", and any other
// type shows just its numeric vt.
std::string Describe(const VARIANTARG& value) {
  switch (value.vt) {
    case VT_BOOL: return "VT_BOOL " + std::to_string(value.boolVal);
    case VT_BSTR: return "VT_BSTR " + Utf8(value.bstrVal, static_cast<int>(SysStringLen(value.bstrVal)));
    default: return "VT " + std::to_string(value.vt);
  }
}

// Reopens the file for each line under a mutex, so lines from several threads never interleave and
// the file can be read between calls.
class TJournal {
 public:
  explicit TJournal(std::wstring path, int rejections = 0) : FPath(std::move(path)), FRejections(rejections) {}
  // Whether this call is turned away as busy; journalled as such.
  bool Rejects(const std::string& call) {
    // The counter starts at the number of calls to turn away and every call decrements it.
    // Starting at 2, the first two calls are rejected and the third proceeds.
    if (FRejections.fetch_sub(1) <= 0) return false;
    Add("Rejected " + call);
    return true;
  }
  void Add(const std::string& line) {
    std::lock_guard<std::mutex> lock(FMutex);
    std::ofstream(FPath.c_str(), std::ios::app | std::ios::binary) << line << '\n';
  }

 private:
  std::wstring FPath;
  std::mutex FMutex;
  std::atomic<int> FRejections;
};

// The caller runs this callback to complete the EXCEPINFO, so the description and scode only exist
// once it has been called.
HRESULT STDMETHODCALLTYPE FillInDescription(EXCEPINFO* info) {
  info->bstrDescription = SysAllocString(L"Описание дописано позже. \r\n");
  info->scode = 0x800A1437;
  return S_OK;
}

// Each member name gets its 1-based index as DISPID. Invoking "Documents" or "Add" hands back a
// new child, giving the chain Application, Documents, Document.
class TRecorderObject final : public IDispatch {
 public:
  TRecorderObject(std::string label, std::vector<std::wstring> members, std::shared_ptr<TJournal> journal,
                  TRecorderBehaviour behaviour)
      : FLabel(std::move(label)), FMembers(std::move(members)), FJournal(std::move(journal)), FBehaviour(std::move(behaviour)) {
    ++liveObjects;
  }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
    if (riid == IID_IUnknown || riid == IID_IDispatch) {
      *object = static_cast<IDispatch*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++FReferences; }
  // On the last release the object journals its label and deletes itself. When the last recorder
  // object in the process goes, it signals the event that tests wait on.
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --FReferences;
    if (left == 0) {
      FJournal->Add("Release " + FLabel);
      delete this;
      if (--liveObjects == 0) SetEvent(RecorderObjectsGoneEvent());
    }
    return left;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }

  // Only the first name is looked up and journalled. Matching ignores case, so "visible" resolves
  // to "Visible" with DISPID 1. A rejected call leaves only its "Rejected" line.
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override {
    if (FJournal->Rejects("GetIDsOfNames " + Utf8(names[0]))) return RPC_E_CALL_REJECTED;
    FJournal->Add("GetIDsOfNames " + Utf8(names[0]) + " count=" + std::to_string(count) + " locale=" + Hex(locale));
    for (std::size_t i = 0; i < FMembers.size(); ++i) {
      if (lstrcmpiW(FMembers[i].c_str(), names[0]) == 0) {
        ids[0] = static_cast<DISPID>(i + 1);
        return S_OK;
      }
    }
    ids[0] = DISPID_UNKNOWN;
    return DISP_E_UNKNOWNNAME;
  }

  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                                   EXCEPINFO* exception, UINT*) override {
    // An out-of-range DISPID is refused before anything is journalled or counted against
    // rejections.
    if (id < 1 || static_cast<std::size_t>(id) > FMembers.size()) return DISP_E_MEMBERNOTFOUND;
    const std::wstring& member = FMembers[id - 1];
    if (FJournal->Rejects("Invoke " + Utf8(member.c_str()))) return RPC_E_CALL_REJECTED;
    std::string line = "Invoke " + Utf8(member.c_str()) + " locale=" + Hex(locale) + " flags=" + std::to_string(flags) + " args=[";
    // Arguments are logged in rgvarg order, which under the IDispatch convention is the reverse of
    // the caller's order.
    for (UINT i = 0; i < params->cArgs; ++i) line += (i ? ", " : "") + Describe(params->rgvarg[i]);
    line += "] named=[";
    for (UINT i = 0; i < params->cNamedArgs; ++i) line += (i ? ", " : "") + std::to_string(params->rgdispidNamedArgs[i]);
    line += std::string("] result=") + (result ? "yes" : "no");
    FJournal->Add(line);

    // A configured failure or the Add delay takes effect only after the call's line has been
    // journalled.
    if (FBehaviour.Failure != TRecorderBehaviour::TFailure::None && member == FBehaviour.Member) return Fail(exception);
    if (member == L"Add" && FBehaviour.AddDelay) Sleep(FBehaviour.AddDelay);
    // Children are created only when the caller wants a result. They share the journal and
    // behaviour, so the rejection count and failure settings span the whole chain.
    if (result && (member == L"Documents" || member == L"Add")) {
      VariantInit(result);
      result->vt = VT_DISPATCH;
      result->pdispVal = member == L"Documents" ? new TRecorderObject("Documents", {L"Add"}, FJournal, FBehaviour)
                                                : new TRecorderObject("Document", {}, FJournal, FBehaviour);
    }
    return S_OK;
  }

 private:
  // Status failures, and callers without an EXCEPINFO, get the configured code as the return
  // value. Otherwise the EXCEPINFO is reset and filled either with code and description or with
  // only the deferred callback.
  HRESULT Fail(EXCEPINFO* exception) {
    using TFailure = TRecorderBehaviour::TFailure;
    if (FBehaviour.Failure == TFailure::Status || !exception) return FBehaviour.Code;
    *exception = EXCEPINFO{};
    exception->bstrSource = SysAllocString(L"Recorder");
    if (FBehaviour.Failure == TFailure::DeferredException) {
      exception->pfnDeferredFillIn = FillInDescription;
    } else {
      exception->scode = FBehaviour.Code;
      exception->bstrDescription = SysAllocString(FBehaviour.Description.c_str());
    }
    return DISP_E_EXCEPTION;
  }

  // Starts at 1 for the creating code's reference.
  std::atomic<ULONG> FReferences{1};
  std::string FLabel;
  std::vector<std::wstring> FMembers;
  std::shared_ptr<TJournal> FJournal;
  TRecorderBehaviour FBehaviour;
};

class TRecorderFactory final : public IClassFactory {
 public:
  TRecorderFactory(std::shared_ptr<TJournal> journal, TRecorderBehaviour behaviour)
      : FJournal(std::move(journal)), FBehaviour(std::move(behaviour)) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
    if (riid == IID_IUnknown || riid == IID_IClassFactory) {
      *object = static_cast<IClassFactory*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++FReferences; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --FReferences;
    if (left == 0) delete this;
    return left;
  }
  // The new object holds one reference and QueryInterface adds the caller's; the Release drops the
  // first. On an unsupported riid the object is therefore deleted, journalling "Release
  // Application".
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** object) override {
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    FJournal->Add("Create");
    auto* application = new TRecorderObject("Application", {L"Visible", L"Documents"}, FJournal, FBehaviour);
    const HRESULT status = application->QueryInterface(riid, object);
    application->Release();
    return status;
  }
  // Lock requests are accepted but not counted.
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

 private:
  std::atomic<ULONG> FReferences{1};
  std::shared_ptr<TJournal> FJournal;
  TRecorderBehaviour FBehaviour;
};

}  // namespace

// Each factory gets its own journal, whose rejection counter starts at RejectFirst. The caller
// owns the single returned reference.
IClassFactory* NewRecorderFactory(const std::wstring& journalPath, const TRecorderBehaviour& behaviour) {
  return new TRecorderFactory(std::make_shared<TJournal>(journalPath, behaviour.RejectFirst), behaviour);
}

HANDLE RecorderObjectsGoneEvent() {
  // Created once, auto-reset and initially unsignalled, so one successful wait consumes the
  // signal.
  static HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  return event;
}

// Returns each line without its newline; a file that cannot be opened yields no lines.
std::vector<std::string> ReadJournal(const std::wstring& journalPath) {
  std::ifstream in(journalPath.c_str(), std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

#include "platform/automation/BusyCallRetry.h"

namespace {
thread_local int activeRetries = 0;
}

bool TBusyCallRetry::Active() { return activeRetries > 0; }

#ifdef _WIN32
#include <objbase.h>
#include <objidl.h>

namespace {

class TRetryFilter final : public IMessageFilter {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
    if (riid == IID_IUnknown || riid == IID_IMessageFilter) {
      *object = static_cast<IMessageFilter*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  // One filter for the whole process; COM's references do not own it.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

  DWORD STDMETHODCALLTYPE HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO) override {
    return SERVERCALL_ISHANDLED;
  }
  DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK, DWORD elapsed, DWORD rejectType) override {
    // A refusal for good is not retried; a busy one is, until the bound.
    if (rejectType != SERVERCALL_RETRYLATER || elapsed >= TBusyCallRetry::Bound.count()) return static_cast<DWORD>(-1);
    return static_cast<DWORD>(TBusyCallRetry::Interval.count());
  }
  DWORD STDMETHODCALLTYPE MessagePending(HTASK, DWORD, DWORD) override { return PENDINGMSG_WAITDEFPROCESS; }
};

TRetryFilter retryFilter;

}  // namespace

TBusyCallRetry::TBusyCallRetry() {
  IMessageFilter* previous = nullptr;
  // Fails outside a single-threaded apartment, where COM has no filters; the dispatch still retries.
  FRegistered = SUCCEEDED(CoRegisterMessageFilter(&retryFilter, &previous));
  FPrevious = previous;
  ++activeRetries;
}

TBusyCallRetry::~TBusyCallRetry() {
  --activeRetries;
  if (!FRegistered) return;
  IMessageFilter* ours = nullptr;
  CoRegisterMessageFilter(static_cast<IMessageFilter*>(FPrevious), &ours);
  if (FPrevious) static_cast<IMessageFilter*>(FPrevious)->Release();
}
#else
TBusyCallRetry::TBusyCallRetry() { ++activeRetries; }
TBusyCallRetry::~TBusyCallRetry() { --activeRetries; }
#endif

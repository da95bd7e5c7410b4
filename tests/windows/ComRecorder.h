// Test helper: a recording automation server over real COM. The application object knows
// "Visible" and "Documents"; "Documents" gives a collection that knows "Add", which gives a new
// document object, as Word's does. It can turn its first calls away as busy (RPC_E_CALL_REJECTED,
// journalled as "Rejected ..."). Every lookup, invocation and release is appended to a journal
// file, so a server in another process can be read too.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <string>
#include <vector>

struct TRecorderBehaviour {
  enum class TFailure { None, Exception, DeferredException, Status };
  TFailure Failure = TFailure::None;
  std::wstring Member;          // the member whose Invoke fails
  HRESULT Code = S_OK;          // exception code, or the status returned
  std::wstring Description;     // exception description
  DWORD AddDelay = 0;           // milliseconds Add takes, as a slow Word's does
  int RejectFirst = 0;          // calls turned away as busy before any is served, as a starting Word does
};

// The class object that creates recording application objects.
IClassFactory* NewRecorderFactory(const std::wstring& journalPath, const TRecorderBehaviour& behaviour);

// Recording objects alive in this process; an event is set whenever the count drops to zero.
HANDLE RecorderObjectsGoneEvent();

std::vector<std::string> ReadJournal(const std::wstring& journalPath);

// The Windows program's printer query: the questions go to the printer helper, a process of its
// own (TavreloPrintPrinters.exe, beside the program), which asks the spooler. The program itself
// never loads the spooler: under Wine the spooler lists the CUPS printers as its library is
// attached, under the loader's lock, and with a print server that never answers every thread of
// that process then waits minutes for the lock (at its next library load, a window's icon
// included). The helper starts at the first question and is kept; one that ended starts again at
// the next question; one that has not answered within AnswerWait is ended, and the question counts
// as unanswered. A job ends it with the program, however the program ends.
#include <windows.h>

#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>

#include "platform/folders/ProgramFolder.h"
#include "platform/printing/PlatformPrinterQuery.h"
#include "platform/printing/PrinterHelperProtocol.h"

namespace {

// The TavreloPrintPrinters target's file.
constexpr wchar_t HelperName[] = L"TavreloPrintPrinters.exe";
// Above the bound of a CUPS request (Wine's spooler asks CUPS) and a start on a loaded machine.
constexpr ULONGLONG AnswerWaitMs = 30000;

class THandle {
 public:
  THandle() = default;
  explicit THandle(HANDLE handle) : FHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
  ~THandle() { Reset(); }
  THandle(const THandle&) = delete;
  THandle& operator=(const THandle&) = delete;

  HANDLE Get() const { return FHandle; }
  explicit operator bool() const { return FHandle != nullptr; }
  void Reset(HANDLE handle = nullptr) {
    if (FHandle) CloseHandle(FHandle);
    FHandle = handle == INVALID_HANDLE_VALUE ? nullptr : handle;
  }

 private:
  HANDLE FHandle = nullptr;
};

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error("printer helper: " + what + " (error " + std::to_string(GetLastError()) + ")");
}

std::wstring HelperPath() {
  const std::filesystem::path folder = ExecutableFolder();
  if (folder.empty()) Fail("the program's folder is unknown");
  return (folder / HelperName).wstring();
}

// A job that ends its processes when its last handle closes, the program's end included; null
// when the system has none to give (the helper then still ends when its input does).
HANDLE KillOnCloseJob() {
  HANDLE job = CreateJobObjectW(nullptr, nullptr);
  if (!job) return nullptr;
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (!SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof(limits))) {
    CloseHandle(job);
    return nullptr;
  }
  return job;
}

class THelperProcess {
 public:
  THelperProcess() : FJob(KillOnCloseJob()), FDone(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

  bool Running() const { return FProcess && WaitForSingleObject(FProcess.Get(), 0) == WAIT_TIMEOUT; }

  void Start() {
    Stop();
    if (!FDone) Fail("CreateEventW failed");
    static unsigned started = 0;
    const std::wstring pipeName = L"\\\\.\\pipe\\TavreloPrint-printers-" + std::to_wstring(GetCurrentProcessId()) +
                                  L"-" + std::to_wstring(++started);
    FPipe.Reset(CreateNamedPipeW(pipeName.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
                                 PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 4096,
                                 4096, 0, nullptr));
    if (!FPipe) Fail("CreateNamedPipeW failed");
    // The helper's end: its standard input and output, the only handle it inherits from here.
    SECURITY_ATTRIBUTES inherited{sizeof(inherited), nullptr, TRUE};
    const THandle helperEnd(
        CreateFileW(pipeName.c_str(), GENERIC_READ | GENERIC_WRITE, 0, &inherited, OPEN_EXISTING, 0, nullptr));
    if (!helperEnd) Fail("CreateFileW of the pipe failed");
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = helperEnd.Get();
    startup.hStdOutput = helperEnd.Get();
    const std::wstring path = HelperPath();
    std::wstring commandLine = L"\"" + path + L"\"";
    PROCESS_INFORMATION process{};
    // Suspended until it is in the job, so that nothing it starts escapes the job.
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED | CREATE_NO_WINDOW,
                        nullptr, nullptr, &startup, &process))
      Fail("CreateProcessW failed");
    FProcess.Reset(process.hProcess);
    if (FJob) AssignProcessToJobObject(FJob.Get(), process.hProcess);
    ResumeThread(process.hThread);
    CloseHandle(process.hThread);
  }

  void Stop() {
    if (FProcess) TerminateProcess(FProcess.Get(), 1);
    FProcess.Reset();
    FPipe.Reset();
    FPending.clear();
  }

  // The answer line to a request, without its "\n".
  std::string Ask(const std::string& request) {
    const ULONGLONG deadline = GetTickCount64() + AnswerWaitMs;
    const std::string line = request + "\n";
    OVERLAPPED writing{};
    writing.hEvent = FDone.Get();
    // A byte pipe takes a line this short whole.
    if (Finish(writing, WriteFile(FPipe.Get(), line.data(), static_cast<DWORD>(line.size()), nullptr, &writing),
               deadline) != line.size())
      Fail("the request was cut short");
    std::size_t end;
    while ((end = FPending.find('\n')) == std::string::npos) {
      char bytes[1024];
      OVERLAPPED reading{};
      reading.hEvent = FDone.Get();
      const DWORD got = Finish(reading, ReadFile(FPipe.Get(), bytes, sizeof(bytes), nullptr, &reading), deadline);
      if (got == 0) Fail("the helper closed its output");
      FPending.append(bytes, got);
    }
    std::string answer = FPending.substr(0, end);
    FPending.erase(0, end + 1);
    return answer;
  }

 private:
  // Waits for a transfer on the pipe until the deadline or the helper's end; the bytes moved.
  DWORD Finish(OVERLAPPED& transfer, BOOL started, ULONGLONG deadline) {
    if (!started && GetLastError() != ERROR_IO_PENDING) Fail("the pipe broke");
    const HANDLE awaited[] = {FDone.Get(), FProcess.Get()};
    const ULONGLONG now = GetTickCount64();
    const DWORD woke = WaitForMultipleObjects(2, awaited, FALSE, now < deadline ? static_cast<DWORD>(deadline - now) : 0);
    DWORD moved = 0;
    if (woke != WAIT_OBJECT_0) {
      // The transfer must be over before its OVERLAPPED goes.
      CancelIoEx(FPipe.Get(), &transfer);
      GetOverlappedResult(FPipe.Get(), &transfer, &moved, TRUE);
      Fail(woke == WAIT_OBJECT_0 + 1 ? "the helper ended" : "no answer in time");
    }
    if (!GetOverlappedResult(FPipe.Get(), &transfer, &moved, FALSE)) Fail("the pipe broke");
    return moved;
  }

  THandle FJob, FDone, FProcess, FPipe;
  // Read past the last answer.
  std::string FPending;
};

class THelperPrinterQuery final : public TPrinterQuery {
 public:
  std::optional<std::string> DefaultPrinterName() const override {
    return DefaultNameFromAnswer(Ask(DefaultNameRequest()));
  }
  std::optional<TPrinterMargins> Margins(const std::string& printer) const override {
    return MarginsFromAnswer(Ask(MarginsRequest(printer)));
  }

 private:
  std::string Ask(const std::string& request) const {
    const std::lock_guard lock(FMutex);
    try {
      if (!FHelper.Running()) FHelper.Start();
      return FHelper.Ask(request);
    } catch (...) {
      // A helper that failed once is not trusted with the next question.
      FHelper.Stop();
      throw;
    }
  }

  mutable std::mutex FMutex;
  mutable THelperProcess FHelper;
};

}  // namespace

TPrinterQuery& PlatformPrinterQuery() {
  // Never destroyed: the printing thread may be inside a question as the program ends; the job
  // ends the helper then.
  static THelperPrinterQuery& query = *new THelperPrinterQuery;
  return query;
}

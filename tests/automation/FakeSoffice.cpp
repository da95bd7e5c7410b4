// Reads the records of the fake office program.
#include "tests/automation/FakeSoffice.h"

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

// A missing file gives a failed stream that yields no characters, so the result is then empty.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Parses a /proc stat line. Searching for the last ')' skips a command name that may itself hold
// spaces or parentheses. If the fields cannot be read, the session stays 0.
pid_t SessionOf(const std::string& statLine) {
  // Fields after the command name: state, parent, group, session.
  std::istringstream fields(statLine.substr(statLine.rfind(')') + 1));
  std::string state;
  pid_t parent = 0, group = 0, session = 0;
  fields >> state >> parent >> group >> session;
  return session;
}

}  // namespace

std::string MakeTemporaryDirectory(const std::string& name) {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base ? base : "/tmp") + "/" + name + "-XXXXXX";
  // mkdtemp replaces the six X's in the buffer itself, so pattern holds the created path
  // afterwards. A name with spaces, as in "writer add", is fine.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
  return pattern;
}

std::string TFakeSoffice::ProgramPath() { return FAKE_SOFFICE_DIR "/soffice"; }

// FRecord is initialised first because the environment values below are built from it. The hold
// variable names a file that does not exist until ReleaseHeld creates it, and it is empty without
// hold.
TFakeSoffice::TFakeSoffice(bool hold, TEnding ending) : FRecord(MakeTemporaryDirectory("fake-soffice")) {
  const char* path = std::getenv("PATH");
  FPath = std::make_unique<TScopedEnvironment>("PATH", std::string(FAKE_SOFFICE_DIR) + ":" + (path ? path : ""));
  FRecordVariable = std::make_unique<TScopedEnvironment>("FAKE_SOFFICE_RECORD", FRecord);
  FHold = std::make_unique<TScopedEnvironment>("FAKE_SOFFICE_HOLD", hold ? FRecord + "/release" : "");
  FEnding = std::make_unique<TScopedEnvironment>(
      "FAKE_SOFFICE_END", ending == TEnding::ExitsWithOne ? "exit1" : ending == TEnding::KillsItself ? "kill" : "");
}

// Held starts are released before the record folder goes, and the variables are put back in the
// reverse order of setting. remove_all takes an error_code so that the destructor does not throw.
TFakeSoffice::~TFakeSoffice() {
  ReleaseHeld();
  FEnding.reset();
  FHold.reset();
  FRecordVariable.reset();
  FPath.reset();
  std::error_code ignored;
  std::filesystem::remove_all(FRecord, ignored);
}

// A start counts once its <pid>.argv file exists, and its .cwd and .stat files are read beside it.
// The argv entries are separated by NUL bytes.
std::vector<TFakeSoffice::TCall> TFakeSoffice::Calls() const {
  std::vector<TCall> calls;
  for (const auto& entry : std::filesystem::directory_iterator(FRecord)) {
    if (entry.path().extension() != ".argv") continue;
    const std::filesystem::path stem = entry.path().parent_path() / entry.path().stem();
    TCall call;
    call.Pid = static_cast<pid_t>(std::stol(entry.path().stem().string()));
    std::istringstream argv(ReadFile(entry.path()));
    for (std::string arg; std::getline(argv, arg, '\0');) call.Argv.push_back(arg);
    call.WorkingDirectory = ReadFile(stem.string() + ".cwd");
    if (!call.WorkingDirectory.empty()) call.WorkingDirectory.pop_back();  // the newline of pwd
    call.Session = SessionOf(ReadFile(stem.string() + ".stat"));
    calls.push_back(call);
  }
  return calls;
}

// Polls every 20 ms. After the deadline it returns what it has, which may be fewer than count, so
// callers must check the size.
std::vector<TFakeSoffice::TCall> TFakeSoffice::WaitForCalls(std::size_t count) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  std::vector<TCall> calls = Calls();
  while (calls.size() < count && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    calls = Calls();
  }
  return calls;
}

void TFakeSoffice::ReleaseHeld() const { std::ofstream(FRecord + "/release").flush(); }

bool TFakeSoffice::Finished(pid_t pid) const {
  return std::filesystem::exists(FRecord + "/" + std::to_string(pid) + ".done");
}

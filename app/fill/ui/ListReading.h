// A data file read off the window thread: its bytes and sheets once, then the rows of one sheet,
// while the window asks now and then how far it is, and may cancel. The window polls; nothing
// here calls it back, so a reading may outlive the dialog that started it.
#pragma once

#include <atomic>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "app/fill/ListFile.h"

class TListReading {
 public:
  // Loads the file at `path`, then reads the rows of its first sheet.
  explicit TListReading(std::filesystem::path path);
  // Reads the rows of sheet `sheet` of a file already loaded.
  TListReading(std::shared_ptr<const TListFile> file, std::size_t sheet);
  // Cancels a reading still running and waits for it to stop.
  ~TListReading();
  TListReading(const TListReading&) = delete;
  TListReading& operator=(const TListReading&) = delete;

  struct TOutcome {
    std::shared_ptr<const TListFile> File;  // none when the file could not be read
    std::size_t Sheet = 0;
    std::optional<TListRows> Rows;          // none on an error
    std::string Error;                      // one Russian line, empty without one
  };

  // From 0 to 1.
  double Done() const { return FDone.load(); }
  // The outcome, once, when the reading has ended; none while it runs or after it was cancelled.
  std::optional<TOutcome> TakeOutcome();
  void Cancel() { FCancelled = true; }

 private:
  void Run(std::filesystem::path path, std::shared_ptr<const TListFile> file, std::size_t sheet);

  std::atomic<double> FDone{0};
  std::atomic<bool> FCancelled{false};
  std::mutex FMutex;
  std::optional<TOutcome> FOutcome;
  std::thread FThread;
};

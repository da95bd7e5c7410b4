// A data file read off the window thread into records: its bytes and sheets once, then the rows
// of one sheet made records, the first row taken for the columns' names as asked or as the file
// suggests. The window asks now and then how far it is, and may cancel; nothing here calls it
// back, so a reading may outlive the dialog that started it.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "app/fill/ListFile.h"

class TListReading {
 public:
  struct TRequest {
    // The file to load, unless `File` holds it loaded already.
    std::filesystem::path Path;
    std::shared_ptr<const TListFile> File;
    std::size_t Sheet = 0;
    // Whether the first row names the columns; none: as the reader guesses.
    std::optional<bool> FirstRowNamesColumns;
  };
  struct TOutcome {
    std::shared_ptr<const TListFile> File;  // none when the file could not be loaded
    std::size_t Sheet = 0;
    bool FirstRowNamesColumns = false;
    std::shared_ptr<const TRecordList> Records;  // none on an error
    // How the file was read («кодировка Windows-1251, разделитель «;»»), or the error: one
    // Russian line naming the file and the place.
    std::string HowRead;
    std::string Error;
  };

  explicit TListReading(TRequest request);
  // Cancels a reading still running and waits for it to stop.
  ~TListReading();
  TListReading(const TListReading&) = delete;
  TListReading& operator=(const TListReading&) = delete;

  // From 0 to 1.
  double Done() const { return FDone.load(); }
  // The outcome, once, when the reading has ended; none while it runs or after it was cancelled.
  std::optional<TOutcome> TakeOutcome();
  void Cancel() { FCancelled = true; }

 private:
  void Run(TRequest request);

  std::atomic<double> FDone{0};
  std::atomic<bool> FCancelled{false};
  std::mutex FMutex;
  std::optional<TOutcome> FOutcome;
  std::thread FThread;
};

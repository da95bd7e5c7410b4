/*
 * Runs one reading on a thread of its own, started by the constructor and joined by the destructor
 * after cancelling it. Run reports to the window only through the atomics and, at the very end,
 * through FOutcome under FMutex, so the window thread can poll Done and TakeOutcome without other
 * locks.
 */
#include "app/fill/ui/ListReading.h"

#include <new>

// The thread starts at once, before the constructor body. FThread is declared last, so every other
// member exists before Run touches it.
TListReading::TListReading(TRequest request) : FThread([this, request = std::move(request)] { Run(request); }) {}

TListReading::~TListReading() {
  Cancel();
  FThread.join();
}

std::optional<TListReading::TOutcome> TListReading::TakeOutcome() {
  const std::lock_guard lock(FMutex);
  std::optional<TOutcome> outcome = std::move(FOutcome);
  FOutcome.reset();
  return outcome;
}

void TListReading::Run(TRequest request) {
  TOutcome outcome;
  outcome.Sheet = request.Sheet;
  std::shared_ptr<const TListFile> file = request.File;
  // A fresh file's loading is the first fifth of the way.
  const double loadShare = file ? 0 : 0.2;
  // Maps a stage's own 0..1 onto the whole. With a fresh file, loading half done gives 0.1, and
  // reading half done gives 0.2 + 0.8 × 0.5 = 0.6. Each callback returns false once Cancel was
  // called.
  const auto progress = [this](double from, double share) {
    return [this, from, share](double done) {
      FDone = from + share * done;
      return !FCancelled.load();
    };
  };
  try {
    if (!file) file = std::make_shared<const TListFile>(LoadListFile(request.Path, progress(0, loadShare)));
    outcome.File = file;
    TListRows rows = ReadListRows(*file, request.Sheet, progress(loadShare, 1 - loadShare));
    outcome.FirstRowNamesColumns = request.FirstRowNamesColumns.value_or(rows.FirstRowNamesColumns);
    outcome.HowRead = rows.HowRead;
    if (FCancelled) return;
    outcome.Records = std::make_shared<const TRecordList>(RecordsFrom(rows, outcome.FirstRowNamesColumns, file->Name));
  } catch (const TListCancelled&) {
    // A cancelled reading posts no outcome, so TakeOutcome stays empty.
    return;
  } catch (const TListError& error) {
    outcome.Error = error.what();
  } catch (const std::bad_alloc&) {
    outcome.Error = "Файл «" + (file ? file->Name : ListFileName(request.Path)) + "» слишком велик: не хватает памяти.";
  }
  FDone = 1;
  const std::lock_guard lock(FMutex);
  FOutcome = std::move(outcome);
}

#include "app/fill/ui/ListReading.h"

#include <new>

TListReading::TListReading(std::filesystem::path path)
    : FThread([this, path = std::move(path)] { Run(path, nullptr, 0); }) {}

TListReading::TListReading(std::shared_ptr<const TListFile> file, std::size_t sheet)
    : FThread([this, file = std::move(file), sheet] { Run({}, file, sheet); }) {}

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

void TListReading::Run(std::filesystem::path path, std::shared_ptr<const TListFile> file, std::size_t sheet) {
  TOutcome outcome;
  outcome.Sheet = sheet;
  // A fresh file's loading is the first fifth of the way.
  const double loadShare = file ? 0 : 0.2;
  const auto progress = [this](double from, double share) {
    return [this, from, share](double done) {
      FDone = from + share * done;
      return !FCancelled.load();
    };
  };
  try {
    if (!file) file = std::make_shared<const TListFile>(LoadListFile(path, progress(0, loadShare)));
    outcome.File = file;
    outcome.Rows = ReadListRows(*file, sheet, progress(loadShare, 1 - loadShare));
  } catch (const TListCancelled&) {
    return;
  } catch (const TListError& error) {
    outcome.Error = error.what();
  } catch (const std::bad_alloc&) {
    outcome.Error = "Файл «" + (file ? file->Name : ListFileName(path)) + "» слишком велик: не хватает памяти.";
  }
  FDone = 1;
  const std::lock_guard lock(FMutex);
  FOutcome = std::move(outcome);
}

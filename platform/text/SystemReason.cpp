/*
 * Maps errno values and Windows error codes onto one shared set of Russian phrases, so the same
 * failure reads alike on both systems. Several codes may share a phrase, and a code not listed
 * becomes "системная ошибка" followed by its number. SystemReason picks the mapping from the
 * error's category and the platform.
 */
#include "platform/text/SystemReason.h"

#include <cerrno>

namespace {

const char* const NoSpace = "на диске нет места";
const char* const NoPermission = "нет прав на запись или чтение";
const char* const ReadOnly = "диск или папка только для чтения";
const char* const NotFolder = "в пути есть файл на месте папки";
const char* const NotFound = "файл или папка не найдены";
const char* const Busy = "файл занят другой программой";
const char* const TooManyFiles = "открыто слишком много файлов";
const char* const NoMemory = "не хватает памяти";
const char* const NameTooLong = "слишком длинное имя файла";
const char* const Exists = "файл уже существует";
const char* const IsFolder = "на месте файла папка";
const char* const Device = "ошибка чтения или записи на диске";
const char* const Quota = "превышена квота на диске";

// long long holds both an int errno value and a 32-bit Windows code unchanged.
std::string Generic(long long code) { return "системная ошибка " + std::to_string(code); }

}  // namespace

std::string ErrnoReason(int error) {
  switch (error) {
    case ENOSPC:
      return NoSpace;
#ifdef EDQUOT
    case EDQUOT:
      return Quota;
#endif
    case EACCES:
    case EPERM:
      return NoPermission;
    case EROFS:
      return ReadOnly;
    case ENOTDIR:
      return NotFolder;
    case ENOENT:
      return NotFound;
    case EBUSY:
    case ETXTBSY:
      return Busy;
    case EMFILE:
    case ENFILE:
      return TooManyFiles;
    case ENOMEM:
      return NoMemory;
    case ENAMETOOLONG:
      return NameTooLong;
    case EEXIST:
      return Exists;
    case EISDIR:
      return IsFolder;
    case EIO:
      return Device;
    default:
      return Generic(error);
  }
}

// The codes' values as winerror.h defines them, so the wording is the same in every build.
std::string WindowsErrorReason(unsigned long code) {
  switch (code) {
    // Some failures come under more than one code (both disk-full codes here, three for device
    // errors); each group shares one phrase.
    case 39:    // ERROR_HANDLE_DISK_FULL
    case 112:   // ERROR_DISK_FULL
      return NoSpace;
    case 1295:  // ERROR_DISK_QUOTA_EXCEEDED
      return Quota;
    case 5:     // ERROR_ACCESS_DENIED
      return NoPermission;
    case 19:    // ERROR_WRITE_PROTECT
      return ReadOnly;
    case 267:   // ERROR_DIRECTORY
      return NotFolder;
    case 2:     // ERROR_FILE_NOT_FOUND
    case 3:     // ERROR_PATH_NOT_FOUND
      return NotFound;
    case 32:    // ERROR_SHARING_VIOLATION
    case 33:    // ERROR_LOCK_VIOLATION
      return Busy;
    case 4:     // ERROR_TOO_MANY_OPEN_FILES
      return TooManyFiles;
    case 8:     // ERROR_NOT_ENOUGH_MEMORY
    case 14:    // ERROR_OUTOFMEMORY
      return NoMemory;
    case 206:   // ERROR_FILENAME_EXCED_RANGE
      return NameTooLong;
    case 80:    // ERROR_FILE_EXISTS
    case 183:   // ERROR_ALREADY_EXISTS
      return Exists;
    case 29:    // ERROR_WRITE_FAULT
    case 30:    // ERROR_READ_FAULT
    case 1117:  // ERROR_IO_DEVICE
      return Device;
    default:
      return Generic(static_cast<long long>(code));
  }
}

// On Windows a system_category error holds a Windows code and goes to WindowsErrorReason; any
// other category there, and every error elsewhere, is read as an errno value.
std::string SystemReason(const std::error_code& error) {
#ifdef _WIN32
  if (error.category() == std::system_category()) return WindowsErrorReason(static_cast<unsigned long>(error.value()));
#endif
  return ErrnoReason(error.value());
}

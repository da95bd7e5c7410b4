/*
 * Checks that errno values, Windows error codes and std::error_code values become the program's
 * Russian reasons. A code without its own text falls back to «системная ошибка» followed by the
 * code in decimal.
 */
#include "platform/text/SystemReason.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

// Code is long long so that errno values and 0xC0000005 fit in one table. Each test casts it to
// the type its function takes.
struct TCase {
  long long Code;
  std::string Reason;
};

// Several codes share one reason (EACCES and EPERM both give the rights text). EDOM and 4711 have
// no text of their own and fall back to the numbered form.
TEST(SystemReasonTest, ErrnoValuesInTheProgramsWords) {
  const TCase cases[] = {
      {ENOSPC, "на диске нет места"},
      {EACCES, "нет прав на запись или чтение"},
      {EPERM, "нет прав на запись или чтение"},
      {EROFS, "диск или папка только для чтения"},
      {ENOTDIR, "в пути есть файл на месте папки"},
      {ENOENT, "файл или папка не найдены"},
      {EISDIR, "на месте файла папка"},
      {EEXIST, "файл уже существует"},
      {EIO, "ошибка чтения или записи на диске"},
      {ENAMETOOLONG, "слишком длинное имя файла"},
      {EMFILE, "открыто слишком много файлов"},
      {ENOMEM, "не хватает памяти"},
      {EBUSY, "файл занят другой программой"},
      {EDOM, "системная ошибка " + std::to_string(EDOM)},
      {4711, "системная ошибка 4711"},
  };
  for (const TCase& c : cases) EXPECT_EQ(ErrnoReason(static_cast<int>(c.Code)), c.Reason) << c.Code;
}

TEST(SystemReasonTest, WindowsCodesInTheProgramsWords) {
  const TCase cases[] = {
      {112, "на диске нет места"},        // ERROR_DISK_FULL
      {39, "на диске нет места"},         // ERROR_HANDLE_DISK_FULL
      {5, "нет прав на запись или чтение"},  // ERROR_ACCESS_DENIED
      {19, "диск или папка только для чтения"},  // ERROR_WRITE_PROTECT
      {267, "в пути есть файл на месте папки"},  // ERROR_DIRECTORY
      {2, "файл или папка не найдены"},   // ERROR_FILE_NOT_FOUND
      {3, "файл или папка не найдены"},   // ERROR_PATH_NOT_FOUND
      {32, "файл занят другой программой"},  // ERROR_SHARING_VIOLATION
      {183, "файл уже существует"},       // ERROR_ALREADY_EXISTS
      {206, "слишком длинное имя файла"},  // ERROR_FILENAME_EXCED_RANGE
      {1295, "превышена квота на диске"},  // ERROR_DISK_QUOTA_EXCEEDED
      {87, "системная ошибка 87"},         // ERROR_INVALID_PARAMETER
      {0xC0000005, "системная ошибка 3221225477"},
  };
  // The Windows codes go in as unsigned long, so 0xC0000005 is reported unsigned, as 3221225477
  // and not as a negative number.
  for (const TCase& c : cases)
    EXPECT_EQ(WindowsErrorReason(static_cast<unsigned long>(c.Code)), c.Reason) << c.Code;
}

// std::filesystem reports errno values in the generic category and, on Windows, the system's
// own codes in the system category.
TEST(SystemReasonTest, ErrorCodesByCategory) {
  // std::errc values form generic-category codes and are read as errno values on every platform.
  EXPECT_EQ(SystemReason(std::make_error_code(std::errc::no_space_on_device)), "на диске нет места");
  EXPECT_EQ(SystemReason(std::make_error_code(std::errc::read_only_file_system)), "диск или папка только для чтения");
#ifdef _WIN32
  // On Windows the system category carries the Windows codes, so 112 and 5 give the disk-full and
  // rights reasons.
  EXPECT_EQ(SystemReason(std::error_code(112, std::system_category())), "на диске нет места");
  EXPECT_EQ(SystemReason(std::error_code(5, std::system_category())), "нет прав на запись или чтение");
#else
  // Elsewhere the system category carries errno values, so ENOSPC and EACCES must give the same
  // reasons as in the generic category.
  EXPECT_EQ(SystemReason(std::error_code(ENOSPC, std::system_category())), "на диске нет места");
  EXPECT_EQ(SystemReason(std::error_code(EACCES, std::system_category())), "нет прав на запись или чтение");
#endif
}

}  // namespace

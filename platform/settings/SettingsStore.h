// Named text values the program keeps per user, a section of them for each kind of setting: on
// Linux a text file under the user's config folder, on Windows the string values of a key under
// HKCU\Software\TavreloPrint.
#pragma once

#include <string>

struct TSettingsSection {
  // What the messages call the values, as in «Не удалось сохранить поправку печати».
  const char* Subject;
  // Linux: the file under <config folder>/TavreloPrint/; its first line marks it as ours, and each
  // line after it holds a value of ValueWords words, a space, and the name with '%', CR and LF
  // written as %XX.
  const char* FileName;
  const char* FileHeader;
  int ValueWords;
  // Windows: the key under HKCU\Software\TavreloPrint\, one value per name.
  const char* RegistryKey;
};

struct TStoredSetting {
  enum class TState { Absent, Present, Unreadable };
  TState State = TState::Absent;
  // The value, when present.
  std::string Text;
  // When unreadable: what is wrong and where, in Russian, to be shown to the user.
  std::string Problem;
};

// Never throws: a store that cannot be read gives an unreadable setting.
TStoredSetting ReadSetting(const TSettingsSection& section, const std::string& name);

// Replaces name's value and keeps every other entry, also those it cannot read; readers see the
// old or the new settings, never a part. A file that is not ours is kept aside, renamed beside
// it, rather than written over. Throws std::runtime_error with the Russian text to show.
void WriteSetting(const TSettingsSection& section, const std::string& name, const std::string& value);

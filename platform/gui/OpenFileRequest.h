// What the dialog that chooses a file to open shows: its title, the kinds of file it offers and
// the folder it starts in.
#pragma once

#include <string>
#include <vector>

struct TFileFilter {
  std::string Name;                   // "Списки (*.csv *.txt)", shown as it stands
  std::vector<std::string> Patterns;  // "*.csv", "*.txt"; "*.*" is every file
};

struct TOpenFileRequest {
  std::string Title;
  std::vector<TFileFilter> Filters;  // the first is chosen at the start
  std::string Folder;                // empty: where the platform starts
};

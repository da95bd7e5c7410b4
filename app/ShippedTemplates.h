// Where the shipped Word template of an article is: under "Shablons" in the working folder, as
// the program has always looked, else in the program's own data folder, so that it is found
// whatever folder it was started in.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

// directory + separator + "Shablons" + separator + articleCode + ".dot", by plain concatenation:
// a root directory gives a doubled separator, which is kept.
std::u16string TemplatePath(const std::u16string& directory, const std::string& articleCode);

// The installed program's data folder: <executable's folder>/../share/tavreloprint as installed
// on Linux, the executable's folder on Windows; empty when the executable cannot be found.
std::filesystem::path ProgramDataFolder();

// The working folder when it holds "Shablons"; else `dataFolder` when that does; else the working
// folder, whose missing template the word processor then names. `workingFolder` throws as
// CurrentDirectory does, and a working folder that is gone counts as holding nothing; its failure
// is passed on only when the data folder holds no templates either.
std::u16string TemplateFolder(const std::function<std::u16string()>& workingFolder,
                              const std::filesystem::path& dataFolder);

// TemplatePath under TemplateFolder of the process's working folder and ProgramDataFolder().
std::u16string ShippedTemplatePath(const std::string& articleCode);

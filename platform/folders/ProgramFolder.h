// Where the running program's executable file is.
#pragma once

#include <filesystem>

// The folder holding the executable, as the system names it; empty when it cannot say.
std::filesystem::path ExecutableFolder();

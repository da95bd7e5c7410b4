// The class of the black-box tests' recording server; ProgramBlackBoxTest.sh registers
// Word.Application to it.
#pragma once

#include <windows.h>

inline constexpr CLSID WordRecorderClassId = {0x6a1e5c2b, 0x3f4d, 0x4e8a, {0x9b, 0x7c, 0x1d, 0x2e, 0x3f, 0x4a, 0x5b, 0x6e}};

// Test helper: how many GDI objects and kernel handles the process that shows a top-level window
// holds. Wine's GetGuiResources and GetProcessHandleCount answer nothing, so the GDI objects are
// the live, non-stock entries of the process's GDI handle table (its address is in the process
// environment block) and the kernel handles are the system handle list's entries of the process.
// The table's reading is checked on this process first: a handful of brushes must show.
// Usage: resource_probe <window title>   prints "gdi <objects> handles <handles>"
#include <windows.h>
#include <winternl.h>

#include <cstdio>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// One entry of the GDI handle table as the system lays it out.
struct TGdiHandleEntry {
  std::uint64_t Object;
  std::uint32_t Owner;
  std::uint16_t Unique;  // bit 7: a stock object
  std::uint8_t Type;     // 0: free
  std::uint8_t Flags;
  std::uint64_t UserPointer;
};
static_assert(sizeof(TGdiHandleEntry) == 24);
const std::size_t GdiHandleCount = 0x10000;
const std::size_t PebGdiTableOffset = 0xF8;

struct TSystemHandleEntry {
  ULONG OwnerPid;
  BYTE ObjectType;
  BYTE HandleFlags;
  USHORT HandleValue;
  PVOID ObjectPointer;
  ULONG AccessMask;
};
struct TSystemHandleInformation {
  ULONG Count;
  TSystemHandleEntry Handles[1];
};
const auto SystemHandleInformationClass = static_cast<SYSTEM_INFORMATION_CLASS>(16);
const NTSTATUS InfoLengthMismatch = static_cast<NTSTATUS>(0xC0000004);

// Live non-stock GDI objects of `process`, or -1 when its table cannot be read.
long CountGdiObjects(HANDLE process) {
  PROCESS_BASIC_INFORMATION basic{};
  if (NtQueryInformationProcess(process, ProcessBasicInformation, &basic, sizeof(basic), nullptr) != 0) return -1;
  std::uint64_t table = 0;
  const auto* tableField = reinterpret_cast<const std::uint8_t*>(basic.PebBaseAddress) + PebGdiTableOffset;
  if (!ReadProcessMemory(process, tableField, &table, sizeof(table), nullptr) || !table) return -1;
  std::vector<TGdiHandleEntry> entries(GdiHandleCount);
  if (!ReadProcessMemory(process, reinterpret_cast<const void*>(table), entries.data(),
                         entries.size() * sizeof(TGdiHandleEntry), nullptr))
    return -1;
  long live = 0;
  for (const TGdiHandleEntry& entry : entries)
    if (entry.Type != 0 && !(entry.Unique & 0x80)) ++live;
  return live;
}

// Kernel handles of the process `pid`, or -1 when the system's list cannot be had.
long CountKernelHandles(DWORD pid) {
  std::vector<std::uint8_t> buffer(1 << 20);
  NTSTATUS status;
  while ((status = NtQuerySystemInformation(SystemHandleInformationClass, buffer.data(), ULONG(buffer.size()),
                                            nullptr)) == InfoLengthMismatch)
    buffer.resize(buffer.size() * 2);
  if (status != 0) return -1;
  const auto* list = reinterpret_cast<const TSystemHandleInformation*>(buffer.data());
  long count = 0;
  for (ULONG i = 0; i < list->Count; ++i)
    if (list->Handles[i].OwnerPid == pid) ++count;
  return count;
}

// The table is read right when brushes made here show in this process's count and go again.
bool GdiTableReadable() {
  const long before = CountGdiObjects(GetCurrentProcess());
  HBRUSH brushes[8];
  for (HBRUSH& brush : brushes) brush = CreateSolidBrush(RGB(1, 2, 3));
  const long with = CountGdiObjects(GetCurrentProcess());
  for (HBRUSH brush : brushes) DeleteObject(brush);
  const long after = CountGdiObjects(GetCurrentProcess());
  return before >= 0 && with == before + 8 && after == before;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return 2;
  if (!GdiTableReadable()) {
    std::fprintf(stderr, "resource_probe: the GDI handle table does not read as expected\n");
    return 1;
  }
  const HWND window = FindWindowW(nullptr, argv[1]);
  DWORD pid = 0;
  if (!window || !GetWindowThreadProcessId(window, &pid)) {
    std::fprintf(stderr, "resource_probe: no window with that title\n");
    return 1;
  }
  const HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
  if (!process) return 1;
  const long gdi = CountGdiObjects(process);
  CloseHandle(process);
  const long handles = CountKernelHandles(pid);
  if (gdi < 0 || handles < 0) {
    std::fprintf(stderr, "resource_probe: cannot read the process's tables\n");
    return 1;
  }
  std::printf("gdi %ld handles %ld\n", gdi, handles);
  return 0;
}

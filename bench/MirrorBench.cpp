// Costs of the reflection: the masked blend against memcpy of the same bytes, and one whole
// render of the main window's panel against one full capture of it, with heap allocations counted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "app/Unit1.h"
#include "mirror/Mirror.h"
#include "platform/gui/ControlCanvas.h"
#include "platform/gui/Application.h"
#include "platform/gui/WidgetSet.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kWidth = 476;
constexpr int kHeight = 52;

void BM_BlendWithMask(benchmark::State& state) {
  TBitmap source, target, mask;
  source.SetSize(kWidth, kHeight);
  target.SetSize(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int i = 0; i < kWidth * 3; ++i) source.ScanLine(y)[i] = std::uint8_t(i + y);
  FillGradient(mask, Rect(0, 0, kWidth, kHeight), RGB(128, 128, 128), RGB(0, 0, 0), true);
  for (auto _ : state) {
    BlendWithMask(source, target, mask, 0, 0);
    benchmark::DoNotOptimize(target.ScanLine(0));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kWidth * 3 * kHeight);
}
BENCHMARK(BM_BlendWithMask);

void BM_MemcpySameBytes(benchmark::State& state) {
  const std::size_t bytes = std::size_t(kWidth) * 3 * kHeight;
  std::vector<std::uint8_t> from(bytes, 7), to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_MemcpySameBytes);

// The real main window, shown, with the reflection it makes for itself.
struct TMainWindow {
  TForm1 Form{nullptr};
  TMirror* Mirror;

  TMainWindow() {
    Form.Show();
    QApplication::processEvents();
    Mirror = Form.Reflection();
  }
};

// Made in main(), inside the application's lifetime.
TMainWindow* mainWindow = nullptr;

TMainWindow& MainWindow() { return *mainWindow; }

// A frame after the panel changed: its strip is drawn again.
void BM_RenderMainPanel(benchmark::State& state) {
  TMainWindow& window = MainWindow();
  window.Mirror->Render();
  const long before = allocations.load();
  for (auto _ : state) {
    window.Form.pMain->Invalidate();
    window.Mirror->Render();
  }
  state.counters["allocs/frame"] = double(allocations.load() - before) / double(state.iterations());
}
BENCHMARK(BM_RenderMainPanel);

// A frame of the idle window: nothing on the panel changed since the last one.
void BM_RenderUnchangedMainPanel(benchmark::State& state) {
  TMainWindow& window = MainWindow();
  window.Mirror->Render();
  const long before = allocations.load();
  for (auto _ : state) window.Mirror->Render();
  state.counters["allocs/frame"] = double(allocations.load() - before) / double(state.iterations());
}
BENCHMARK(BM_RenderUnchangedMainPanel);

void BM_FullCaptureMainPanel(benchmark::State& state) {
  TMainWindow& window = MainWindow();
  TBitmap capture;
  for (auto _ : state) {
    window.Form.pMain->Invalidate();
    TControlCanvas canvas(*window.Form.pMain);
    CaptureSurface(canvas, capture);
    benchmark::DoNotOptimize(capture.ScanLine(0));
  }
}
BENCHMARK(BM_FullCaptureMainPanel);

// The part of a frame after the capture, which must not touch the heap at all.
void BM_StripFlipPaint(benchmark::State& state) {
  TMainWindow& window = MainWindow();
  TImage* picture = dynamic_cast<TImage*>(window.Form.FindComponent("TImageTmirrorpMain"));
  TBitmap capture, strip, mask;
  {
    TControlCanvas canvas(*window.Form.pMain);
    CaptureSurface(canvas, capture);
  }
  FillGradient(mask, Rect(0, 0, kWidth, kHeight), RGB(128, 128, 128), RGB(0, 0, 0), true);
  CopyBottomStrip(capture.Canvas(), 15, strip);
  FlipVertical(strip);
  const long before = allocations.load();
  bool flipped = false;
  for (auto _ : state) {
    CopyBottomStrip(capture.Canvas(), 15, strip);
    FlipVertical(strip);
    // Every other frame differs (an extra flip), so the paint path runs, not just the check.
    if ((flipped = !flipped)) FlipVertical(strip);
    PaintReflection(picture, strip, mask);
  }
  state.counters["allocs/frame"] = double(allocations.load() - before) / double(state.iterations());
}
BENCHMARK(BM_StripFlipPaint);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const std::unique_ptr<TWidgetSet> widgetSet = CreatePlatformWidgetSet(argc, argv);
  Application().Initialize(*widgetSet);
  auto window = std::make_unique<TMainWindow>();
  mainWindow = window.get();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  mainWindow = nullptr;
  window.reset();
  return 0;
}

// What a user waits for in each results window (command_cases.h): the window's computation
// with its picture drawn on an offscreen image of the window's size ("command"), and the same
// picture on the recording canvas ("recording", the drawing calls without rasterising). After
// the runs a table gives each time against one frame (16 ms) and against 100 ms, the longest a
// click may take before it feels slow; the CPU time beside it is the figure to trust on a
// loaded machine. Run from a Release build:
//   build-release/bench/commands_bench [--benchmark_filter=grille] [--benchmark_repetitions=5]
// With repetitions the table gives each case's median.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_tables.h"
#include "bench/command_cases.h"
#include "platform/core/program_folder.h"
#include "platform/core/recording_canvas.h"
#include "platform/qt/qt_canvas.h"

namespace bench_support {

void Keep(const std::string& shown) { benchmark::DoNotOptimize(shown.data()); }

namespace {

constexpr int kScreenDpi = 96;

bool Computed(benchmark::State& bench, const CommandCase& c) {
  const std::string failed = c.compute();
  if (failed.empty()) return true;
  bench.SkipWithError(failed.c_str());
  return false;
}

// The window's showing: the computation, then the picture on a white image of its size.
void Command(benchmark::State& bench, const CommandCase& c) {
  QImage image(c.width > 0 ? c.width : 1, c.height > 0 ? c.height : 1, QImage::Format_RGB32);
  for (auto _ : bench) {
    if (!Computed(bench, c)) return;
    if (!c.draw) continue;
    image.fill(Qt::white);
    QPainter painter(&image);
    platform::QtCanvas canvas(painter, c.width, c.height, kScreenDpi);
    c.draw(canvas);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

// The picture alone on the recording canvas.
void Recording(benchmark::State& bench, const CommandCase& c) {
  if (!Computed(bench, c)) return;
  for (auto _ : bench) {
    platform::RecordingCanvas canvas(c.width, c.height, kScreenDpi);
    c.draw(canvas);
    benchmark::DoNotOptimize(canvas.Calls().size());
  }
}

void PrintTable(const std::vector<std::string>& names, const TimingReporter& timings) {
  if (timings.Medians()) std::printf("\nMedians of the repetitions:");
  std::printf("\n%-44s %10s %9s %9s %10s %9s\n", "case", "ms", "/ 16 ms", "/ 100 ms", "CPU ms",
              "/ 16 ms");
  for (const std::string& name : names) {
    const double ms = timings.Time(name);
    if (ms == 0) {
      std::printf("%-44s %10s\n", name.c_str(), "not run");
      continue;
    }
    const double cpu = timings.CpuTime(name);
    std::printf("%-44s %10.3f %9.3f %9.3f %10.3f %9.3f\n", name.c_str(), ms, ms / 16, ms / 100, cpu,
                cpu / 16);
  }
}

}  // namespace
}  // namespace bench_support

int main(int argc, char** argv) {
  using namespace bench_support;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);  // fonts for the images' texts
  platform::SetProgramFolder(AIR_SAMPLE_DATA_DIR);
  benchmark::Initialize(&argc, argv);

  static const std::vector<CommandCase> cases = CommandCases();
  std::vector<std::string> names;
  for (const CommandCase& c : cases) {
    names.push_back(c.name + "/command");
    benchmark::RegisterBenchmark(names.back().c_str(), [&c](benchmark::State& bench) {
      Command(bench, c);
    })->Unit(benchmark::kMillisecond);
    if (!c.draw) continue;
    names.push_back(c.name + "/recording");
    benchmark::RegisterBenchmark(names.back().c_str(), [&c](benchmark::State& bench) {
      Recording(bench, c);
    })->Unit(benchmark::kMillisecond);
  }
  TimingReporter timings;
  benchmark::RunSpecifiedBenchmarks(&timings);
  PrintTable(names, timings);
  benchmark::Shutdown();
  return 0;
}

// What the automatic swirl diffuser selection costs: the whole run over the 39 sizes, as the
// tab "Результаты" starts it, on the sample tables, through
//   Kept:      the kept tables, each file checked once for the run (the program's way);
//   PerLookUp: the kept tables, checked against the files at every look-up;
//   Fresh:     a database open for every look-up;
//   InMemory:  the same tables already in memory, no file touched (the floor).
// The design, 3 × 2 diffusers of 83 l/s (300 m³/h) in a room 12 × 8 × 3 m, lies inside the
// flow grid of most sizes, so most sizes read every table of the judgement. The target is the
// kept run within 50 ms on one core and within 3 times the floor (run it under taskset -c 0).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/bench_tables.h"
#include "design/swirl/swirl_selection.h"
#include "platform/core/program_folder.h"

namespace {

using mur5::lookup::TableSource;

mur5::ProjectState Design() {
  mur5::ProjectState s;
  s.Room_Length = 12;
  s.Room_Width = 8;
  s.Room_Height = 3;
  s.Room_OccupiedZoneHeight = 1.8f;
  s.Room_AllowedVelocity = 0.25f;
  s.Room_AllowedSoundLevel = 40;
  s.Room_Temperature = 24;
  s.Supply_TemperatureK = 290;
  s.Criteria_SoundIncrease = 2;
  s.Criteria_ReverberationTime = 0.8f;
  s.Diffuser_FlowPerDiffuser = 83.3f;
  s.Diffuser_nl = 3;
  s.Diffuser_nb = 2;
  s.Diffuser_dl = 4;
  s.Diffuser_db = 4;
  s.Diffuser_X1 = s.Diffuser_X2 = s.Diffuser_X3 = s.Diffuser_X4 = 2;
  return s;
}

// `select` runs the selection of the design once.
template <class Select>
void Run(benchmark::State& state, const Select& select) {
  const mur5::ProjectState s = Design();
  size_t accepted = 0;
  for (auto _ : state) {
    auto selected = select(s);
    if (!selected) {
      state.SkipWithError(selected.error().message.c_str());
      return;
    }
    accepted = selected->size();
    benchmark::DoNotOptimize(selected->data());
  }
  state.counters["accepted"] = static_cast<double>(accepted);
}

bench_support::InMemoryTables& Memory() {
  static bench_support::InMemoryTables tables;
  return tables;
}

// The selection through `tables`.
auto Through(const TableSource& tables) {
  return [&tables](const mur5::ProjectState& s) {
    return mur5::swirl::SelectSwirlDiffusers(s, tables);
  };
}

void Kept(benchmark::State& state) {
  Run(state, [](const mur5::ProjectState& s) { return mur5::swirl::SelectSwirlDiffusers(s); });
}
void PerLookUp(benchmark::State& state) { Run(state, Through(mur5::lookup::KeptTables())); }
void Fresh(benchmark::State& state) { Run(state, Through(mur5::lookup::FreshTables())); }
void InMemory(benchmark::State& state) { Run(state, Through(Memory())); }

BENCHMARK(Kept)->Unit(benchmark::kMillisecond);
BENCHMARK(PerLookUp)->Unit(benchmark::kMillisecond);
BENCHMARK(Fresh)->Unit(benchmark::kMillisecond);
BENCHMARK(InMemory)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench_support::SampleDataCopy data(
      "swirl_selection_bench",
      {"UBvh1.sqlite", "UBvl.sqlite", "UBdt.sqlite", "UBdpt.sqlite", "UBlp.sqlite"});
  platform::SetProgramFolder(data.Folder());
  Memory().LoadWhatRuns([](const TableSource& loading) {
    (void)mur5::swirl::SelectSwirlDiffusers(Design(), loading);
  });
  std::printf("tables in memory: %zu\n", Memory().Count());
  bench_support::TimingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double kept = reporter.Time("Kept"), fresh = reporter.Time("Fresh");
  const double floor = reporter.Time("InMemory");
  if (kept > 0 && floor > 0) {
    std::printf(
        "kept %.3f ms, in memory %.3f ms: kept / in memory = %.2f (target: at most 3, "
        "kept at most 50 ms)\n",
        kept, floor, kept / floor);
  }
  const double perLookUp = reporter.Time("PerLookUp");
  if (perLookUp > 0 && floor > 0) {
    std::printf("checked at every look-up / in memory = %.2f\n", perLookUp / floor);
  }
  if (kept > 0 && fresh > 0) std::printf("fresh / kept = %.1f\n", fresh / kept);
  benchmark::Shutdown();
  return 0;
}

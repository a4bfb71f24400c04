// What the grille results cost in product-table look-ups: one full pressure-drop and sound
// evaluation, as the results tab runs it (pressure drop, sound power, and the room level of a
// row of 10 grilles on each of two opposite walls over all bands), through
//   Kept:     the kept tables, checked against the files at every look-up (the program's way);
//   Fresh:    a database open for every look-up;
//   InMemory: tables already in memory, no file touched (the floor).
// The sample databases are copied into a temporary folder and dated an hour back
// (bench/bench_tables.h). After the runs the ratios are printed; the kept evaluation should
// stay within 3 times the floor.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/bench_tables.h"
#include "design/grille/grille_pressure_drop.h"
#include "design/grille/grille_room_sound.h"
#include "design/grille/grille_sound_power.h"
#include "platform/core/program_folder.h"

namespace {

using mur5::lookup::TableSource;

// A room 20 × 10 × 3 m with 10 grilles of 0.0375 m² free area on each long wall, 90 l/s each,
// regulator F at 75 % (two sound tables per spectrum).
mur5::ProjectState Design() {
  mur5::ProjectState s;
  s.Room_Length = 10;
  s.Room_Width = 20;
  s.Room_Height = 3;
  s.Room_OccupiedZoneHeight = 1.8f;
  s.Criteria_ReverberationTime = 0.8f;
  s.Criteria_SoundIncrease = 2;
  s.Grille_SupplyMode = 1;
  s.Grille_nb = 10;
  s.Grille_X3 = 0.8f;
  s.Grille_B = 0.425f;
  s.Grille_H = 0.125f;
  s.Grille_A0 = 0.0375f;
  s.Grille_db = 1.5f;
  s.Grille_MountHeight = 2.6f;
  s.Grille_FlowPerGrille = 90;
  s.Grille_Regulator = 1;
  s.Grille_Opening = 75;
  return s;
}

bool Evaluate(const mur5::ProjectState& s, const TableSource& tables) {
  auto veff = static_cast<float>(0.001 * s.Grille_FlowPerGrille / s.Grille_A0);
  float dpt = 0, lwa = 0, lpa = 0;
  int nr = 0;
  mur5::sound::BandValues lw{}, lp{};
  auto drop = mur5::grille::SupplyGrilleF_dpt(s.Grille_Opening, veff, dpt, tables);
  auto power =
      mur5::grille::SupplyGrilleF_Lw(s, s.Grille_Opening, s.Grille_A0, veff, lw, lwa, tables);
  auto room = mur5::grille::LpaSupply(s, 0, s.Room_Width * 0.5f, s.Room_OccupiedZoneHeight,
                                      s.Grille_A0, lp, lpa, nr, tables);
  benchmark::DoNotOptimize(dpt);
  benchmark::DoNotOptimize(lp);
  return drop == 0 && power == 0 && room == 0;
}

void Run(benchmark::State& state, const TableSource& tables) {
  const mur5::ProjectState s = Design();
  for (auto _ : state) {
    if (!Evaluate(s, tables)) {
      state.SkipWithError("the evaluation did not find its values");
      break;
    }
  }
}

bench_support::InMemoryTables& Memory() {
  static bench_support::InMemoryTables tables;
  return tables;
}

void Kept(benchmark::State& state) { Run(state, mur5::lookup::KeptTables()); }
void Fresh(benchmark::State& state) { Run(state, mur5::lookup::FreshTables()); }
void InMemory(benchmark::State& state) { Run(state, Memory()); }

BENCHMARK(Kept)->Unit(benchmark::kMicrosecond);
BENCHMARK(Fresh)->Unit(benchmark::kMicrosecond);
BENCHMARK(InMemory)->Unit(benchmark::kMicrosecond);

void PrintRatios(const bench_support::TimingReporter& times) {
  double kept = times.Time("Kept"), fresh = times.Time("Fresh"), floor = times.Time("InMemory");
  if (kept > 0 && floor > 0) {
    std::printf("kept / in memory = %.2f (target: at most 3)\n", kept / floor);
  }
  if (kept > 0 && fresh > 0) std::printf("fresh / kept = %.1f\n", fresh / kept);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench_support::SampleDataCopy data("grille_lookup_bench", {"PNdpt.sqlite", "PNlw.sqlite"});
  platform::SetProgramFolder(data.Folder());
  for (const char* table : {"dpt_supply_F", "dpt_supply_E"}) Memory().Load("PNdpt", table);
  for (const char* table : {"pn_100%_supply", "pn_50%_supply", "pn_25%_supply", "pn_E_supply"}) {
    Memory().Load("PNlw", table);
  }
  bench_support::TimingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintRatios(reporter);
  benchmark::Shutdown();
  return 0;
}

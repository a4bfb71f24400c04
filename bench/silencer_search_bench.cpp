// What the silencer's "Calculate" costs: the automatic search over the widest inputs the check
// block allows, on the sample tables beside the program. Every run tests the geometries of all
// gaps and splitter counts, heights (up to B) and lengths the loops visit:
//   NothingAccepted: no geometry reaches the request, so every candidate is tested (the most
//                    work the loops can do);
//   Accepted:        a reachable request, so the searched loops end at the first accepted
//                    geometry and each variant reads its ranking table;
//   WholeCommand:    the check block (it reads the product tables) and the search, as the
//                    button runs them.
// Each for d = 200 mm, series RQ-3 (the longest grids: 15 gaps, 16 heights, 51 lengths) and
// d = 100 mm, RQ-3. The counters give the geometries tested and the variants found; the target
// is 50 ms a search on one core.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "silencer/core/input_check_block.h"
#include "silencer/core/product_tables.h"
#include "silencer/core/silencer_search.h"

namespace {

const std::string kFolder = AIR_SAMPLE_DATA_DIR;

// d, series RQ-3, B, H, L, s and n open, V and a request at 250 Hz; no limits (the search
// then takes 50 Pa for the pressure drop).
rq::SilencerControls Inputs(const char* d, const char* airFlow) {
  rq::SilencerControls controls;
  controls.edits = {d, "", "", "", "", "", airFlow, "", "", "", ""};
  return controls;
}

rq::SilencerState Prepared(const rq::SilencerControls& controls, float de250) {
  rq::SilencerState state;
  state.Input.Silencer_Series = 1;
  state.Input.Silencer_RequiredAttenuation[2] = de250;
  rq::InputCheckOutcome checked =
      rq::CheckSilencerInputs(state, controls, rq::CheckVariant::Search, kFolder);
  if (!checked.passed) {
    std::fprintf(stderr, "check block stopped: %s\n", checked.failed->text.c_str());
  }
  return state;
}

void Search(benchmark::State& bench, const char* d, const char* airFlow, float de250) {
  rq::SilencerState state = Prepared(Inputs(d, airFlow), de250);
  rq::SearchSummary summary;
  for (auto _ : bench) {
    auto searched = rq::SearchSilencers(state, kFolder);
    if (!searched) {
      bench.SkipWithError(searched.error().message.c_str());
      return;
    }
    summary = *searched;
    benchmark::DoNotOptimize(state.Solutions.Solution_Count);
  }
  bench.counters["geometries"] = summary.tested;
  bench.counters["variants"] = state.Solutions.Solution_Count;
}

void WholeCommand(benchmark::State& bench, const char* d, const char* airFlow, float de250) {
  const rq::SilencerControls controls = Inputs(d, airFlow);
  rq::SilencerState state;
  state.Input.Silencer_Series = 1;
  state.Input.Silencer_RequiredAttenuation[2] = de250;
  for (auto _ : bench) {
    rq::InputCheckOutcome checked =
        rq::CheckSilencerInputs(state, controls, rq::CheckVariant::Search, kFolder);
    if (!checked.passed) {
      bench.SkipWithError(checked.failed->text.c_str());
      return;
    }
    benchmark::DoNotOptimize(rq::SearchSilencers(state, kFolder));
  }
  bench.counters["variants"] = state.Solutions.Solution_Count;
}

// 200 dB at 250 Hz is out of reach; 20 dB is reached by most geometries within the grid.
BENCHMARK_CAPTURE(Search, NothingAccepted_d200, "200", "30000", 200.0f)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, Accepted_d200, "200", "30000", 20.0f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeCommand, Accepted_d200, "200", "30000", 20.0f)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, NothingAccepted_d100, "100", "5000", 200.0f)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, Accepted_d100, "100", "5000", 20.0f)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

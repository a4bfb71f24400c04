// What the grille's jets cost: the velocity routine and the picture of one cold design from
// one wall (a 0.5 × 0.2 m grille of 0.05 m², 150 l/s, thrown 10° up from 2.5 m in a room
// 6 × 6 × 3 m), each marching its jet many times; and a flow no grille can blow, whose marches
// all run to their bound a hundred rooms beyond the outlet.
#include <benchmark/benchmark.h>

#include "design/grille/cooling_jet.h"
#include "design/grille/grille_jet_pictures.h"
#include "platform/core/recording_canvas.h"

namespace {

mur5::ProjectState Design(float flow) {
  mur5::ProjectState s{};
  s.Room_Length = 6;
  s.Room_Width = 6;
  s.Room_Height = 3;
  s.Room_OccupiedZoneHeight = 1.8f;
  s.Room_Temperature = 22;
  s.Supply_TemperatureK = 287;
  s.Room_AllowedVelocity = 0.2f;
  s.Grille_B = 0.5f;
  s.Grille_H = 0.2f;
  s.Grille_A0 = 0.05f;
  s.Grille_JetAngle = 10;
  s.Grille_MountHeight = 2.5f;
  s.Grille_FlowPerGrille = flow;
  return s;
}

void VelocitiesOfAColdJet(benchmark::State& state) {
  const mur5::ProjectState s = Design(150);
  for (auto _ : state) {
    float vH1 = 0, vH2 = 0;
    benchmark::DoNotOptimize(mur5::grille::Calculate_Cooling_vel(s, vH1, vH2));
    benchmark::DoNotOptimize(vH1 + vH2);
  }
}
BENCHMARK(VelocitiesOfAColdJet);

void PictureOfAColdJet(benchmark::State& state) {
  const mur5::ProjectState s = Design(150);
  for (auto _ : state) {
    platform::RecordingCanvas canvas(890, 506);
    mur5::grille::GrilleJetCases cases{};
    mur5::section::SectionTarget target = mur5::grille::ScreenGrilleTarget(canvas, s);
    mur5::grille::Calculate_Cooling(target, s, cases);
    benchmark::DoNotOptimize(canvas.Calls().size());
  }
}
BENCHMARK(PictureOfAColdJet);

void VelocitiesOfAnAbsurdFlow(benchmark::State& state) {
  const mur5::ProjectState s = Design(3000000);
  for (auto _ : state) {
    float vH1 = 0, vH2 = 0;
    benchmark::DoNotOptimize(mur5::grille::Calculate_Cooling_vel(s, vH1, vH2));
  }
}
BENCHMARK(VelocitiesOfAnAbsurdFlow)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The sample sound data of the ceiling diffusers as the program computes with them: the LWA of
// one diffuser, its fit's base level plus the relative spectrum of the shipped table, rises with
// the face velocity across the grid of every table, for every size, connection box, register
// and opening that reads it. (The fits alone turn down inside some grids: a RE-1 /1 with
// register E at 25 % gave 57.9, 54.7 and 40.2 dB(A) at 7.65, 9.41 and 11.76 m/s.)
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/generator.h"
#include "design/ceiling/ceiling_series.h"
#include "design/ceiling/ceiling_sound.h"
#include "design/ceiling/ceiling_status.h"
#include "design/grille/grille_sound_power.h"
#include "design/nozzle/nozzle_sound_power.h"
#include "design/nozzle/nozzle_types.h"
#include "design/project/wording.h"
#include "design/terminal/diffuser_types.h"
#include "platform/core/program_folder.h"
#include "platform/testing/fixture_files.h"

namespace {

using mur5::ceiling::CeilingSeries;

// One diffuser in the middle of a room 10 × 10 × 3 m, heard 1.8 m above the floor.
mur5::ProjectState Room() {
  mur5::ProjectState s;
  s.Room_Length = 10;
  s.Room_Width = 10;
  s.Room_Height = 3;
  s.Room_OccupiedZoneHeight = 1.8f;
  s.Criteria_ReverberationTime = 1;
  s.Diffuser_nl = 1;
  s.Diffuser_nb = 1;
  s.Diffuser_X1 = 5;
  s.Diffuser_X3 = 5;
  return s;
}

TEST(SampleSoundData, CeilingDiffuserLevelsRiseWithTheFaceVelocity) {
  air_testing::TempFolder folder;
  ASSERT_TRUE(sample_data::WriteCeilingSoundTables(folder.Path()));
  const std::string saved = platform::ProgramFolder();
  platform::SetProgramFolder(folder.Path());
  constexpr int kSteps = 200;
  int curves = 0;
  for (const CeilingSeries series : {CeilingSeries::RA5, CeilingSeries::RE1, CeilingSeries::DA1}) {
    for (int size = 0; mur5::ceiling::IsSizeOf(series, size); ++size) {
      const bool ra5 = series == CeilingSeries::RA5;
      for (int box = 0; box < (ra5 ? 2 : 1); ++box) {
        for (int reg = 0; reg < mur5::terminal::kRegisterCount; ++reg) {
          if (!ra5 && !mur5::ceiling::RegisterCurvesOf(series, reg)) continue;
          if (ra5 && reg > 0) continue;  // the RA-5 has a box, no register
          for (const float opening : {25.0f, 37.5f, 50.0f, 75.0f, 100.0f}) {
            SCOPED_TRACE(testing::Message()
                         << "series " << static_cast<int>(series) << ", size " << size << ", box "
                         << box << ", register " << reg << ", opening " << opening);
            mur5::ProjectState s = Room();
            s.Diffuser_SizeIndex = size;
            s.Diffuser_ConnectionBox = box;
            s.Diffuser_Register = reg;
            s.Diffuser_Opening = opening;
            const auto grid = mur5::ceiling::CeilingSoundGridOf(s, series);
            ASSERT_TRUE(grid);
            const double area = mur5::ceiling::CeilingSoundArea(series, size);
            float last = -1;
            double lastV = 0;
            for (int k = 0; k <= kSteps; ++k) {
              const double v = grid->low + (grid->high - grid->low) * k / kSteps;
              // A flow whose 32-bit face velocity lies inside the grid.
              s.Diffuser_FlowPerDiffuser = static_cast<float>(1000 * v * area);
              if (mur5::ceiling::CeilingSoundOutsideLine(s, series)) continue;
              mur5::ceiling::DiffuserSound sound;
              const auto status = mur5::ceiling::Diffuser_Lp(s, series, sound, 5, 5, 1.8f);
              ASSERT_TRUE(status) << mur5::DescribeError(status.error());
              ASSERT_EQ(*status, mur5::ceiling::kCeilingValueFound) << v;
              EXPECT_GE(sound.lwa, last - 1e-3f) << "from " << lastV << " to " << v << " m/s";
              last = sound.lwa;
              lastV = v;
            }
            ++curves;
          }
        }
      }
    }
  }
  platform::SetProgramFolder(saved);
  EXPECT_GT(curves, 0);
}

// Each key of a table in 200 steps from `low` to `high`: the level `at` gives there, none below
// the one before it, found at most keys (the ends may fall just outside the table's grid).
template <class At>
void ExpectRisingAcross(double low, double high, At&& at) {
  constexpr int kSteps = 200;
  float last = -1000;
  double lastKey = low;
  int found = 0;
  for (int k = 0; k <= kSteps; ++k) {
    const double key = low + (high - low) * k / kSteps;
    const std::optional<float> level = at(key);
    if (!level) continue;
    ++found;
    EXPECT_GE(*level, last - 1e-3f) << "from " << lastKey << " to " << key;
    last = *level;
    lastKey = key;
  }
  EXPECT_GT(found, kSteps / 2);
}

// The grilles' and the nozzles' shipped sound power: the LWA from their tables rises with the
// free-area velocity of every regulator opening, with the flow of every nozzle size when
// axial and with the outlet velocity of every duct velocity class when perpendicular.
TEST(SampleSoundData, GrilleAndNozzleLevelsRiseWithTheirKeys) {
  air_testing::TempFolder folder;
  ASSERT_TRUE(sample_data::WriteGrilleTables(folder.Path()));
  ASSERT_TRUE(sample_data::WriteNozzleTables(folder.Path()));
  const std::string saved = platform::ProgramFolder();
  platform::SetProgramFolder(folder.Path());
  for (const float opening : {25.0f, 40.0f, 50.0f, 75.0f, 100.0f}) {
    SCOPED_TRACE(opening);
    const mur5::ProjectState s;
    // The grids of the tables between which the opening lies: 1 … 4, 6 and 10 m/s at 25, 50
    // and 100 %.
    const double top = opening < 50 ? 4 : opening < 100 ? 6 : 10;
    ExpectRisingAcross(1, top, [&](double veff) -> std::optional<float> {
      mur5::sound::BandValues lw{};
      float lwa = 0;
      const auto status =
          mur5::grille::SupplyGrilleF_Lw(s, opening, 0.05f, static_cast<float>(veff), lw, lwa);
      if (!status || *status != 0) return std::nullopt;
      return lwa;
    });
  }
  for (int type = 0; type < mur5::nozzle::kNozzleTypeCount; ++type) {
    for (int size = 0; mur5::nozzle::IsNozzleSize(type, size); ++size) {
      SCOPED_TRACE(testing::Message() << "type " << type << ", size " << size);
      mur5::ProjectState s;
      s.Nozzle_Type = type;
      s.Nozzle_SizeIndex = size;
      const auto range = mur5::nozzle::NozzleLwKeyRange(s, false);
      ASSERT_TRUE(range);
      ExpectRisingAcross(range->low, range->high, [&](double flow) -> std::optional<float> {
        s.Nozzle_FlowPerNozzle = static_cast<float>(flow);
        mur5::sound::BandValues lw{};
        float lwa = 0;
        const auto status = mur5::nozzle::Nozzle_Axial_Lw(s, lw, lwa);
        if (!status || *status != 0) return std::nullopt;
        return lwa;
      });
    }
  }
  for (int duct = 0; duct < mur5::nozzle::kDuctVelocityClassCount; ++duct) {
    SCOPED_TRACE(testing::Message() << "duct velocity class " << duct);
    mur5::ProjectState s;
    s.Nozzle_DuctVelocityClass = duct;
    s.Nozzle_OutletArea = 0.01f;
    const auto range = mur5::nozzle::NozzleLwKeyRange(s, true);
    if (!range) continue;
    ExpectRisingAcross(range->low, range->high, [&](double veff) -> std::optional<float> {
      s.Nozzle_FlowPerNozzle = static_cast<float>(1000 * veff * s.Nozzle_OutletArea);
      mur5::sound::BandValues lw{};
      float lwa = 0;
      const auto status = mur5::nozzle::Nozzle_Branch_Lw(s, lw, lwa);
      if (!status || *status != 0) return std::nullopt;
      return lwa;
    });
  }
  platform::SetProgramFolder(saved);
}

}  // namespace

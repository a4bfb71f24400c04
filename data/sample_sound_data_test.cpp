// The sample sound data of the ceiling diffusers as the program computes with them: the LWA of
// one diffuser, its fit's base level plus the relative spectrum of the shipped table, rises with
// the face velocity across the grid of every table, for every size, connection box, register
// and opening that reads it. (The fits alone turn down inside some grids: a RE-1 /1 with
// register E at 25 % gave 57.9, 54.7 and 40.2 dB(A) at 7.65, 9.41 and 11.76 m/s.)
#include <gtest/gtest.h>

#include <optional>
#include <span>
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
#include "design/slot/slot_sound.h"
#include "design/slot/slot_status.h"
#include "design/slot/slot_types.h"
#include "design/swirl/swirl_catalogue.h"
#include "design/swirl/swirl_room_sound.h"
#include "design/swirl/swirl_tables.h"
#include "design/terminal/diffuser_types.h"
#include "design/variable/de11_sound.h"
#include "design/variable/de11_tables.h"
#include "design/variable/va8_sound.h"
#include "design/variable/variable_status.h"
#include "platform/core/program_folder.h"
#include "platform/testing/fixture_files.h"

namespace sample_sound_data_test {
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
// the one before it, found at more than `least` keys (the ends may fall outside the grid).
template <class At>
void ExpectRisingAcross(double low, double high, At&& at, int least = 100) {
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
  EXPECT_GT(found, least);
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

// One diffuser of a room 10 × 10 × 3 m in the middle of its ceiling, heard 1.8 m up: the room
// level is found, so that the diffuser's own level is written.
void PlaceVariableDiffuser(mur5::ProjectState& s) {
  s = Room();
  s.VarDiffuser_nl = 1;
  s.VarDiffuser_nb = 1;
  s.VarDiffuser_X1 = 5;
  s.VarDiffuser_X3 = 5;
}

// The variable diffusers' base levels and their octave corrections (DE-11 and ZA-11VA at every
// blade angle, VA-8) and the slot diffusers' overall levels with their corrections, by series,
// slot count and length: the LWA rises with the flow across the tables.
TEST(SampleSoundData, VariableAndSlotDiffuserLevelsRiseWithTheFlow) {
  air_testing::TempFolder folder;
  ASSERT_TRUE(sample_data::WriteVarDiffuserTables(folder.Path()));
  ASSERT_TRUE(sample_data::WriteSlotTables(folder.Path()));
  const std::string saved = platform::ProgramFolder();
  platform::SetProgramFolder(folder.Path());
  mur5::sound::BandValues lw{}, lp{};
  float lwa = 0, lpa = 0;
  int nr = 0;
  for (int size = 0; mur5::variable::IsDe11Size(size); ++size) {
    for (const float angle : {30.0f, 42.5f, 60.0f, 90.0f}) {
      SCOPED_TRACE(testing::Message() << "DE-11 size " << size << ", angle " << angle);
      mur5::ProjectState s;
      PlaceVariableDiffuser(s);
      s.VarDiffuser_SizeIndex = size;
      s.VarDiffuser_BladeAngle = angle;
      // Up to the corrections' last outlet velocity, 12 m/s.
      ExpectRisingAcross(
          1, 12000 * mur5::variable::De11Area(size),
          [&](double flow) -> std::optional<float> {
            s.VarDiffuser_FlowPerDiffuser = static_cast<float>(flow);
            const auto status = mur5::variable::Diffuser_Lp(s, lw, lwa, lp, lpa, nr, 5, 5, 1.8f);
            if (!status || *status != mur5::variable::kVarFound) return std::nullopt;
            return lwa;
          },
          5);
    }
  }
  for (int size = 0; size < 4; ++size) {
    SCOPED_TRACE(testing::Message() << "VA-8 size " << size);
    mur5::ProjectState s;
    PlaceVariableDiffuser(s);
    s.VarDiffuser_Type = 2;
    s.VarDiffuser_SizeIndex = size;
    ExpectRisingAcross(
        1, 2200,
        [&](double flow) -> std::optional<float> {
          s.VarDiffuser_FlowPerDiffuser = static_cast<float>(flow);
          const auto status = mur5::variable::va8::Diffuser_Lp(s, lw, lwa, lp, lpa, nr, 5, 5, 1.8f);
          if (!status || *status != mur5::variable::kVarFound) return std::nullopt;
          return lwa;
        },
        5);
  }
  for (int type = 0; type < 3; ++type) {
    for (int slots = 0; slots < mur5::slot::SlotCountOf(type); ++slots) {
      for (const float length : {0.5f, 1.2f, 2.0f, 3.0f}) {
        SCOPED_TRACE(testing::Message() << "slot type " << type << ", slot count index " << slots
                                        << ", length " << length);
        mur5::ProjectState s = Room();
        s.SlotDiffuser_Type = type;
        s.SlotDiffuser_SlotCountIndex = slots;
        s.SlotDiffuser_Length = length;
        s.SlotDiffuser_nl = 1;
        s.SlotDiffuser_nb = 1;
        s.SlotDiffuser_X1 = 5;
        s.SlotDiffuser_X3 = 4;
        s.SlotDiffuser_MountHeight = 2.5f;
        ExpectRisingAcross(
            1, 250,
            [&](double flow) -> std::optional<float> {
              s.SlotDiffuser_FlowPerMetre = static_cast<float>(flow);
              const auto status = mur5::slot::Diffuser_Lp(s, lw, lwa, lp, lpa, nr, 5, 5, 1.8f);
              if (!status || *status != mur5::slot::kSlotFound) return std::nullopt;
              return lwa;
            },
            5);
      }
    }
  }
  platform::SetProgramFolder(saved);
}

// The swirl diffusers' sound power, every size: the LWA rises with the flow across its rows
// (the flow grid in m³/h, the flow per diffuser in l/s).
TEST(SampleSoundData, SwirlDiffuserLevelsRiseWithTheFlow) {
  air_testing::TempFolder folder;
  ASSERT_TRUE(sample_data::WriteSwirlTables(folder.Path()));
  const std::string saved = platform::ProgramFolder();
  platform::SetProgramFolder(folder.Path());
  for (const mur5::swirl::SwirlSize& size : mur5::swirl::SwirlSizeCatalogue()) {
    SCOPED_TRACE(size.SizeLabel);
    const std::span<const double> rows = mur5::swirl::SwirlRowFlowGrid(size);
    mur5::ProjectState s = Room();
    ExpectRisingAcross(
        rows.front() / 3.6, rows.back() / 3.6, [&](double flow) -> std::optional<float> {
          s.Diffuser_FlowPerDiffuser = static_cast<float>(flow);
          mur5::swirl::SwirlSound sound;
          const auto status =
              mur5::swirl::SwirlRoomSound(s, size, {5, 5, 1.8f}, sound, mur5::lookup::KeptTables());
          if (!status || *status != mur5::swirl::kSwirlFound) return std::nullopt;
          return sound.lwa;
        });
  }
  platform::SetProgramFolder(saved);
}

}  // namespace
}  // namespace sample_sound_data_test

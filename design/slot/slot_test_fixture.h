#pragma once
// The program folder of the slot diffuser tests, a temporary folder for the fixture databases,
// and a design whose outlet is easy to follow by hand.
//
// Fixture tables (written by WriteSlotTables):
//   WFtq: WF13-1_6 cell (r, c) = 0.9 − 0.1 r − 0.05 c, so TQ(x) = 0.9 − 0.05 (x − 1) in row 0
//     and 0.1 less in row 1; WF13-2_6 = 0.7 − …, WF13-4_6 = 0.5 − …, WF14-1_6 and WF15-1_6
//     all 0.5 (the same slopes).
//   WFdpt: WF13-1_7 (10 … 80 l/s) cell (r, c) = 10 + 10 r + 2 c, that is Q + 4 L − 2 Pa;
//     WF13-2_7 the same cells (20 … 110 l/s); WF15-1i_7 all 20 Pa, WF15-1v_7 all 30 Pa.
//   WFlp: WF13-1_8 (10 … 120 l/s) = 40 + r dB, that is 39 + Q / 10; WF13-1_9 = −10 + r dB in
//     every band (−10 + length position + 4 · velocity position); WF13-2_8 and WF13-2_9 the
//     same cells (20 … 170 l/s); WF14-1_8 all 40 with WF14-1_9 all −100 dB, WF15-1_8 (10 … 70
//     l/s) and WF15-1_9 the same.

#include <gtest/gtest.h>

#include <string>

#include "design/project/project_state.h"
#include "platform/core/program_folder.h"
#include "platform/testing/fixture_files.h"

namespace mur5::slot {

inline void WriteSlotTables(const std::string& folder) {
  using air_testing::ConstantTable;
  using air_testing::RampTable;
  air_testing::WriteProductDatabase(
      folder, "WFtq",
      {RampTable("WF13-1_6", 2, 10, 0.9, -0.1, -0.05),
       RampTable("WF13-2_6", 2, 10, 0.7, -0.1, -0.05),
       RampTable("WF13-4_6", 2, 10, 0.5, -0.1, -0.05), RampTable("WF14-1_6", 2, 10, 0.5, 0, 0),
       RampTable("WF15-1_6", 2, 10, 0.5, 0, 0)});
  air_testing::WriteProductDatabase(
      folder, "WFdpt",
      {RampTable("WF13-1_7", 8, 4, 10, 10, 2), RampTable("WF13-2_7", 8, 4, 10, 10, 2),
       ConstantTable("WF15-1i_7", 7, 4, 20), ConstantTable("WF15-1v_7", 7, 4, 30)});
  air_testing::WriteProductDatabase(
      folder, "WFlp",
      {RampTable("WF13-1_8", 12, 4, 40, 1, 0), RampTable("WF13-1_9", 16, 8, -10, 1, 0),
       RampTable("WF13-2_8", 12, 4, 40, 1, 0), RampTable("WF13-2_9", 16, 8, -10, 1, 0),
       ConstantTable("WF14-1_8", 12, 4, 40), ConstantTable("WF14-1_9", 16, 8, -100),
       ConstantTable("WF15-1_8", 7, 4, 40), ConstantTable("WF15-1_9", 16, 8, -100)});
}

class SlotTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(m_dir.Path());
    WriteSlotTables(m_dir.Path());
  }
  void TearDown() override { platform::SetProgramFolder(m_savedFolder); }

  air_testing::TempFolder m_dir;
  std::string m_savedFolder;
};

// RO-13 with one slot, 20 l/s per metre (veff 2.1739 m/s), 1 m long, in mode 0, cooling by 6 K
// in a 22 °C room 10 × 6 × 3 m with an occupied zone of 1.8 m (H1 = 1.2 m), diffusers 2 m apart.
inline ProjectState SlotDesign() {
  ProjectState s;
  s.Room_Length = 10;
  s.Room_Width = 6;
  s.Room_Height = 3;
  s.Room_OccupiedZoneHeight = 1.8f;
  s.Room_Temperature = 22;
  s.Supply_TemperatureK = 289;
  s.Room_AllowedVelocity = 0.2f;
  s.Criteria_ReverberationTime = 1;
  s.SlotDiffuser_FlowPerMetre = 20;
  s.SlotDiffuser_Length = 1;
  s.SlotDiffuser_Opening = 100;
  s.SlotDiffuser_dl = 2;
  s.SlotDiffuser_db = 1;
  s.SlotDiffuser_nl = 1;
  s.SlotDiffuser_nb = 1;
  s.SlotDiffuser_X1 = 2;
  s.SlotDiffuser_X3 = 1;
  return s;
}

// The placement views' room, 10 × 6 × 3 m, with ZU-14 four-slot diffusers (face 0.182 m wide),
// 2 m long: two columns 5 m apart from X1 = 2.5 m, two rows 1 m apart from X4 = 1 m in the
// ceiling (X3 = 0.5 m), mounted 2.5 m up on the left wall.
inline ProjectState SlotPlacementRoom() {
  ProjectState s;
  s.Room_Length = 10;
  s.Room_Width = 6;
  s.Room_Height = 3;
  s.SlotDiffuser_Type = 1;
  s.SlotDiffuser_SlotCountIndex = 3;
  s.SlotDiffuser_Length = 2;
  s.SlotDiffuser_nl = 2;
  s.SlotDiffuser_nb = 2;
  s.SlotDiffuser_X1 = 2.5f;
  s.SlotDiffuser_X2 = 2.5f;
  s.SlotDiffuser_X3 = 0.5f;
  s.SlotDiffuser_X4 = 1;
  s.SlotDiffuser_dl = 5;
  s.SlotDiffuser_db = 1;
  s.SlotDiffuser_MountHeight = 2.5f;
  return s;
}

}  // namespace mur5::slot

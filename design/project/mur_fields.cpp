/*
 * Lays out the numeric part of the project file as a table, one entry per printed number, each
 * pointing at the ProjectState member it is written from and read into. Build fills the table
 * through a chained Builder, and MurFields builds it on first use and hands out a view. The order
 * of the calls is the file format: FormatMurFile prints and ParseMurFile consumes the numbers in
 * this sequence, so moving, adding or dropping an entry changes what existing files mean.
 */
#include "design/project/mur_fields.h"

#include <vector>

namespace mur5 {
namespace {

using S = ProjectState;

// Stamps the current line number on each entry added after it, so Line must come before the first
// field: line starts at 0, which FormatMurFile takes to mean that no line has begun.
struct Builder {
  std::vector<MurField> fields;
  int line = 0;

  Builder& Line(int n) {
    line = n;
    return *this;
  }
  // Sets the float pointer and leaves the integer one null, which is how FormatNumber and
  // ParseMurFile tell the two kinds apart. As decimals comes last, asking for one decimal means
  // spelling out the arguments before it, as in (30, false, 1).
  Builder& F(float S::*member, double afterNew = 0, bool kept = false, int decimals = 2) {
    fields.push_back({line, member, nullptr, decimals, afterNew, kept});
    return *this;
  }
  Builder& I(int S::*member, double afterNew = 0, bool kept = false) {
    fields.push_back({line, nullptr, member, 0, afterNew, kept});
    return *this;
  }
  // The supply air opens each of the lines 13 to 18: one set of fields written six times.
  Builder& SupplyAir() {
    return F(&S::Supply_TemperatureK).F(&S::Air_RatePerArea).F(&S::Air_Flow).F(&S::Air_ChangeRate);
  }
};

constexpr bool kKept = true;

std::vector<MurField> Build() {
  Builder b;
  b.Line(6)
      .F(&S::Criteria_Clothing)
      .F(&S::Criteria_Metabolism)
      .F(&S::Criteria_ExternalWork)
      .F(&S::Criteria_RelativeVelocity)
      .F(&S::Criteria_Humidity)
      .I(&S::Criteria_ComfortCategory, 1)
      .F(&S::Room_Temperature, 22)
      .F(&S::Criteria_TemperatureBand);
  b.Line(7)
      .F(&S::Criteria_LocalTemperature)
      .F(&S::Criteria_Turbulence)
      .I(&S::Criteria_DraughtCategory, 1)
      .F(&S::Room_AllowedVelocity, 0.2);
  // The 0 before kKept only fills the place of afterNew: New leaves a kept field at the value it
  // has.
  b.Line(8)
      .F(&S::Criteria_Occupancy)
      .F(&S::Criteria_PeopleOlf)
      .F(&S::Criteria_BuildingOlf)
      .F(&S::Criteria_TotalOlf)
      .F(&S::Criteria_RatePerOlf, 0, kKept)
      .F(&S::Criteria_DesiredQuality, 0, kKept)
      .F(&S::Criteria_OutdoorQuality, 0, kKept)
      .F(&S::Criteria_QualityEffectiveness)
      .I(&S::Criteria_QualityCategory, 1)
      .F(&S::Air_RateQuality);
  b.Line(9)
      .F(&S::Criteria_CO2Occupancy)
      .F(&S::Criteria_CO2PerPerson)
      .F(&S::Criteria_CO2Limit, 0, kKept)
      .F(&S::Criteria_CO2Outdoor, 0, kKept)
      .F(&S::Criteria_CO2Effectiveness)
      .I(&S::Criteria_CO2Category, 1)
      .F(&S::Air_RateCO2);
  b.Line(10)
      .F(&S::Criteria_HeatGains)
      .F(&S::Criteria_HeatSupplyTemperature)
      .F(&S::Criteria_HeatRoomTemperature)
      .F(&S::Air_RateHeat);
  b.Line(11)
      .I(&S::Criteria_RoomTypeLevel, 0, kKept)
      .I(&S::Criteria_RoomTypeNode, 0, kKept)
      .I(&S::Criteria_AcousticCategory, 1)
      .F(&S::Room_AllowedSoundLevel, 35)
      .F(&S::Criteria_SoundIncrease)
      .F(&S::Criteria_ReverberationTime, 1);
  b.Line(12)
      .F(&S::Room_Length)
      .F(&S::Room_Width)
      .F(&S::Room_Height)
      .F(&S::Room_Volume)
      .F(&S::Room_Area)
      .F(&S::Room_OccupiedZoneHeight, 1.8);
  b.Line(13)
      .SupplyAir()
      .I(&S::Grille_Type)
      .I(&S::Grille_SizeIndex)
      .I(&S::Grille_SupplyMode, 0, kKept)
      .F(&S::Grille_JetAngle)
      .F(&S::Grille_X3)
      .F(&S::Grille_X4)
      .I(&S::Grille_nb)
      .F(&S::Grille_db)
      .F(&S::Grille_MountHeight)
      .F(&S::Grille_FlowPerGrille)
      .I(&S::Grille_Regulator)
      .F(&S::Grille_Opening, 100);
  b.Line(14)
      .SupplyAir()
      .F(&S::Diffuser_FlowPerDiffuser)
      .I(&S::Diffuser_Type)
      .I(&S::Diffuser_SizeIndex)
      .F(&S::Diffuser_dl)
      .F(&S::Diffuser_db)
      .F(&S::Diffuser_X1)
      .F(&S::Diffuser_X2)
      .F(&S::Diffuser_X3)
      .F(&S::Diffuser_X4)
      .I(&S::Diffuser_nl)
      .I(&S::Diffuser_nb)
      .I(&S::Diffuser_Register);
  // The two angles are stored with one decimal, so 31.26 is written as 31.3 and reads back as
  // 31.3; the other floats keep two.
  b.Line(15)
      .SupplyAir()
      .F(&S::VarDiffuser_FlowPerDiffuser)
      .I(&S::VarDiffuser_Type)
      .I(&S::VarDiffuser_SizeIndex)
      .I(&S::VarDiffuser_WasherCount)
      .F(&S::VarDiffuser_MountHeight)
      .F(&S::VarDiffuser_InitialAngle, 30, false, 1)
      .F(&S::VarDiffuser_BladeAngle, 30, false, 1)
      .F(&S::VarDiffuser_dl)
      .F(&S::VarDiffuser_db)
      .F(&S::VarDiffuser_X1)
      .F(&S::VarDiffuser_X2)
      .F(&S::VarDiffuser_X3)
      .F(&S::VarDiffuser_X4)
      .I(&S::VarDiffuser_nl)
      .I(&S::VarDiffuser_nb)
      .I(&S::VarDiffuser_AutoHeatAngle, 1)
      .I(&S::VarDiffuser_FixedAngle)
      .I(&S::VarDiffuser_AttachedJet);
  b.Line(16)
      .SupplyAir()
      .F(&S::SlotDiffuser_FlowPerMetre)
      .F(&S::SlotDiffuser_Opening, 100)
      .I(&S::SlotDiffuser_Type)
      .I(&S::SlotDiffuser_SlotCountIndex)
      .I(&S::SlotDiffuser_Mode)
      .F(&S::SlotDiffuser_Length)
      .F(&S::SlotDiffuser_dl)
      .F(&S::SlotDiffuser_db)
      .F(&S::SlotDiffuser_X1)
      .F(&S::SlotDiffuser_X2)
      .F(&S::SlotDiffuser_X3)
      .F(&S::SlotDiffuser_X4)
      .I(&S::SlotDiffuser_nl)
      .I(&S::SlotDiffuser_nb)
      .F(&S::SlotDiffuser_MountHeight)
      .F(&S::SlotDiffuser_JetAngle)
      .I(&S::SlotDiffuser_WallSide);
  b.Line(17)
      .SupplyAir()
      .F(&S::DuctDiffuser_FlowPerMetre)
      .I(&S::DuctDiffuser_Series)
      .I(&S::DuctDiffuser_SizeIndex)
      .I(&S::DuctDiffuser_Mode)
      .F(&S::DuctDiffuser_Length, 0.8)
      .F(&S::DuctDiffuser_Diameter)
      .F(&S::DuctDiffuser_X1)
      .F(&S::DuctDiffuser_X2)
      .F(&S::DuctDiffuser_X3)
      .F(&S::DuctDiffuser_X4)
      .I(&S::DuctDiffuser_nl)
      .I(&S::DuctDiffuser_nb)
      .F(&S::DuctDiffuser_dl)
      .F(&S::DuctDiffuser_db)
      .F(&S::DuctDiffuser_MountHeight);
  b.Line(18)
      .SupplyAir()
      .I(&S::Nozzle_Type)
      .I(&S::Nozzle_SizeIndex)
      .I(&S::Nozzle_Mode)
      .F(&S::Nozzle_JetAngle)
      .F(&S::Nozzle_X1)
      .F(&S::Nozzle_X2)
      .F(&S::Nozzle_X3)
      .F(&S::Nozzle_X4)
      .I(&S::Nozzle_Reserved)
      .F(&S::Nozzle_DuctGap)
      .I(&S::Nozzle_nb)
      .F(&S::Nozzle_db)
      .F(&S::Nozzle_MountHeight)
      .F(&S::Nozzle_InstallAngle)
      .F(&S::Nozzle_FlowPerNozzle)
      .I(&S::Nozzle_Mounting)
      .I(&S::Nozzle_DuctVelocityClass)
      .I(&S::Nozzle_DuctDiameterIndex, 10);
  return b.fields;
}

}  // namespace

// The vector is static because the span only points into it: a plain local would leave the caller
// with a dangling view. Its initialisation runs once, even if several threads make the first call
// together.
std::span<const MurField> MurFields() {
  static const std::vector<MurField> fields = Build();
  return fields;
}

}  // namespace mur5

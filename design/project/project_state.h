#pragma once
// The one record of the design program's open project. Every form reads the fields it needs
// when it opens and writes each input back when the user leaves it; windows pass nothing else
// to each other. The groups are base classes so that a field is reached by its own name
// (`State().Room_Length`). Units: m, m², m³, l/s, °C (supply air in K), °, %, Pa, dB.
//
// Texts are held in UTF-8; the project file stores them in code page 1251, cut to their
// capacity in characters.

#include <string>

namespace mur5 {

inline constexpr int kProjectTextCapacity = 255;
inline constexpr int kProjectInfoCapacity = 1023;

struct ProjectHeader {
  std::string Project_Name;
  std::string Project_User;
  std::string Project_Object;
  std::string Project_Designer;
  std::string Project_Info;
};

struct DesignCriteria {
  float Criteria_Clothing = 0;          // clo
  float Criteria_Metabolism = 0;        // met
  float Criteria_ExternalWork = 0;      // met
  float Criteria_RelativeVelocity = 0;  // m/s
  float Criteria_Humidity = 0;          // %
  int Criteria_ComfortCategory = 0;     // 0 A, 1 B, 2 C
  float Room_Temperature = 0;           // °C, optimal room temperature
  float Criteria_TemperatureBand = 0;   // °C, ± around the optimum
  float Criteria_PmvLimit = 0;          // comfort-index limit of the category (not saved)
  float Criteria_LocalTemperature = 0;  // °C
  float Criteria_Turbulence = 0;        // %
  int Criteria_DraughtCategory = 0;
  float Room_AllowedVelocity = 0;     // m/s in the occupied zone
  float Criteria_DraughtLimit = 0;    // % (not saved)
  float Criteria_Occupancy = 0;       // persons/m²
  float Criteria_PeopleOlf = 0;       // olf/m²
  float Criteria_BuildingOlf = 0;     // olf/m²
  float Criteria_TotalOlf = 0;        // olf/m²
  float Criteria_RatePerOlf = 0;      // l/s per olf
  float Criteria_DesiredQuality = 0;  // decipol
  float Criteria_OutdoorQuality = 0;  // decipol
  float Criteria_QualityEffectiveness = 0;
  int Criteria_QualityCategory = 0;
  float Air_RateQuality = 0;        // l/s per m²
  float Criteria_OlfPerPerson = 0;  // olf (not saved)
  float Criteria_CO2Occupancy = 0;  // persons/m²
  float Criteria_CO2PerPerson = 0;  // l/h
  float Criteria_CO2Limit = 0;      // ppm
  float Criteria_CO2Outdoor = 0;    // ppm
  float Criteria_CO2Effectiveness = 0;
  int Criteria_CO2Category = 0;
  float Air_RateCO2 = 0;                     // l/s per m²
  float Criteria_HeatGains = 0;              // W/m²
  float Criteria_HeatSupplyTemperature = 0;  // °C
  float Criteria_HeatRoomTemperature = 0;    // °C
  float Air_RateHeat = 0;                    // l/s per m²
  int Criteria_RoomTypeLevel = 0;            // 1 a room type, 0 a group
  int Criteria_RoomTypeNode = 0;             // node index over the whole tree
  int Criteria_AcousticCategory = 0;
  float Room_AllowedSoundLevel = 0;      // dB(A)
  float Criteria_SoundIncrease = 0;      // dB
  float Criteria_ReverberationTime = 0;  // s
};

struct RoomGeometry {
  float Room_Length = 0;
  float Room_Width = 0;
  float Room_Height = 0;
  float Room_Volume = 0;
  float Room_Area = 0;
  float Room_OccupiedZoneHeight = 0;
};

struct SupplyAir {
  float Supply_TemperatureK = 0;  // K: entered °C + 273
  float Air_RatePerArea = 0;      // l/s per m²
  float Air_Flow = 0;             // l/s
  float Air_ChangeRate = 0;       // 1/h
};

struct GrilleDesign {
  int Grille_Type = 0;  // 0..21 in catalogue order
  int Grille_SizeIndex = 0;
  int Grille_SupplyMode = 0;  // 0 one wall, 1 opposite walls
  float Grille_JetAngle = 0;  // °
  float Grille_X3 = 0;
  float Grille_X4 = 0;
  int Grille_nb = 0;
  float Grille_db = 0;  // clear gap between grilles, edge to edge
  float Grille_MountHeight = 0;
  float Grille_FlowPerGrille = 0;  // l/s
  int Grille_Regulator = 0;        // 0 T, 1 F, 2 E
  float Grille_Opening = 0;        // %
  float Grille_B = 0;              // m, from the catalogue (not saved)
  float Grille_H = 0;              // m (not saved)
  float Grille_A0 = 0;             // m² (not saved)
  int Grille_DuctVelocity = 0;     // regulator E: 0 4 m/s, 1 6 m/s, 2 8 m/s (not saved)
};

struct DiffuserDesign {
  float Diffuser_FlowPerDiffuser = 0;
  int Diffuser_Type = 0;  // 0 RU-4, 1 RA-5, 2 VA-7, 3 ZA-8, 4 ZU-9, 5 RE-1, 6 DA-1
  int Diffuser_SizeIndex = 0;
  float Diffuser_dl = 0;
  float Diffuser_db = 0;
  float Diffuser_X1 = 0;
  float Diffuser_X2 = 0;
  float Diffuser_X3 = 0;
  float Diffuser_X4 = 0;
  int Diffuser_nl = 0;
  int Diffuser_nb = 0;
  int Diffuser_Register = 0;       // 0 E1, 1 E2, 2 F1, 3 J1, 4 J2
  float Diffuser_Opening = 0;      // % (not saved)
  int Diffuser_ConnectionBox = 0;  // 0 V, 1 S (not saved)
};

struct VarDiffuserDesign {
  float VarDiffuser_FlowPerDiffuser = 0;
  int VarDiffuser_Type = 0;  // 0 DE-11, 1 ZA-11VA, 2 VA-8
  int VarDiffuser_SizeIndex = 0;
  int VarDiffuser_WasherCount = 0;
  float VarDiffuser_MountHeight = 0;
  float VarDiffuser_InitialAngle = 0;
  float VarDiffuser_BladeAngle = 0;
  float VarDiffuser_dl = 0;
  float VarDiffuser_db = 0;
  float VarDiffuser_X1 = 0;
  float VarDiffuser_X2 = 0;
  float VarDiffuser_X3 = 0;
  float VarDiffuser_X4 = 0;
  int VarDiffuser_nl = 0;
  int VarDiffuser_nb = 0;
  int VarDiffuser_AutoHeatAngle = 0;
  int VarDiffuser_FixedAngle = 0;
  int VarDiffuser_AttachedJet = 0;
  int VarDiffuser_FixedInitialAngle = 0;  // not saved
  int VarDiffuser_FixedWashers = 0;       // not saved
  int VarDiffuser_AngleByDtz = 0;         // not saved
};

struct SlotDiffuserDesign {
  float SlotDiffuser_FlowPerMetre = 0;
  float SlotDiffuser_Opening = 0;
  int SlotDiffuser_Type = 0;  // 0 RO-13, 1 ZU-14, 2 VE-15
  int SlotDiffuser_SlotCountIndex = 0;
  int SlotDiffuser_Mode = 0;
  float SlotDiffuser_Length = 0;
  float SlotDiffuser_dl = 0;
  float SlotDiffuser_db = 0;
  float SlotDiffuser_X1 = 0;
  float SlotDiffuser_X2 = 0;
  float SlotDiffuser_X3 = 0;
  float SlotDiffuser_X4 = 0;
  int SlotDiffuser_nl = 0;
  int SlotDiffuser_nb = 0;
  float SlotDiffuser_MountHeight = 0;
  float SlotDiffuser_JetAngle = 0;
  int SlotDiffuser_WallSide = 0;        // 0 left, 1 right
  float SlotDiffuser_SlotWidth = 0;     // not saved
  float SlotDiffuser_FaceWidth = 0;     // not saved
  float SlotDiffuser_FaceHeight = 0;    // not saved
  float SlotDiffuser_PlenumWidth = 0;   // not saved
  float SlotDiffuser_PlenumHeight = 0;  // not saved
};

struct DuctDiffuserDesign {
  float DuctDiffuser_FlowPerMetre = 0;
  int DuctDiffuser_Series = 0;
  int DuctDiffuser_SizeIndex = 0;
  int DuctDiffuser_Mode = 0;
  float DuctDiffuser_Length = 0;
  float DuctDiffuser_Diameter = 0;
  float DuctDiffuser_X1 = 0;
  float DuctDiffuser_X2 = 0;
  float DuctDiffuser_X3 = 0;
  float DuctDiffuser_X4 = 0;
  int DuctDiffuser_nl = 0;
  int DuctDiffuser_nb = 0;
  float DuctDiffuser_dl = 0;
  float DuctDiffuser_db = 0;
  float DuctDiffuser_MountHeight = 0;
  float DuctDiffuser_Angle = 0;        // not saved
  float DuctDiffuser_Radius = 0;       // drawing scratch, not saved
  float DuctDiffuser_SlotAngle = 0;    // rad, drawing scratch
  float DuctDiffuser_SpreadAngle = 0;  // rad, drawing scratch
  float DuctDiffuser_JetX = 0;         // drawing scratch
  float DuctDiffuser_JetY = 0;         // drawing scratch
};

struct NozzleDesign {
  int Nozzle_Type = 0;  // 0 ZU-4, 1 RO-5
  int Nozzle_SizeIndex = 0;
  int Nozzle_Mode = 0;  // 0 one wall, 1 opposite walls, 2 ceiling, 3 one duct, 4 two ducts
  float Nozzle_JetAngle = 0;
  float Nozzle_X1 = 0;
  float Nozzle_X2 = 0;
  float Nozzle_X3 = 0;
  float Nozzle_X4 = 0;
  int Nozzle_Reserved = 0;  // saved and loaded, nothing else uses it
  float Nozzle_DuctGap = 0;
  int Nozzle_nb = 0;
  float Nozzle_db = 0;
  float Nozzle_MountHeight = 0;
  float Nozzle_InstallAngle = 0;
  float Nozzle_FlowPerNozzle = 0;
  int Nozzle_Mounting = 0;  // 0 axial, 1 perpendicular
  int Nozzle_DuctVelocityClass = 0;
  int Nozzle_DuctDiameterIndex = 0;
  float Nozzle_OutletDiameter = 0;   // not saved
  float Nozzle_OutletArea = 0;       // not saved
  float Nozzle_MinDuctDiameter = 0;  // not saved
  float Nozzle_DuctDiameter = 0;     // not saved
  float Nozzle_DuctVelocity = 0;     // not saved
};

struct ProjectFlags {
  int Project_Modified = 0;  // 1: counts as changed whatever the file text (HasUnsavedChanges)
  // The project file's text as the last New, Open or Save left the record ("" before the first:
  // the record as the program starts).
  std::string Project_SavedText;
  int Criteria_StartPage = 0;  // 0 comfort page, 5 acoustics page
  int Air_FlowDerived = 0;
  // The edit the last derivation read: 0 the rate, 1 the flow, 2 the air change. Only what the
  // rate derived is kept from being typed over; a flow or air change the user gave stays the
  // user's to change.
  int Air_DerivedFrom = 0;
};

struct ProjectState : ProjectHeader,
                      DesignCriteria,
                      RoomGeometry,
                      SupplyAir,
                      GrilleDesign,
                      DiffuserDesign,
                      VarDiffuserDesign,
                      SlotDiffuserDesign,
                      DuctDiffuserDesign,
                      NozzleDesign,
                      ProjectFlags {};

// The process-wide record: all zero at program start. Only forms reach it; calculations take
// `const ProjectState&` or the fields they need.
ProjectState& State();

// "Новый проект": the After-New values; eight saved fields and most working values are kept.
void ResetToNew(ProjectState& state);

// `Program_TitleLine`: written when the main window is first shown, printed at every report's foot.
inline constexpr const char* kProgramTitle = "Tarvo MUR 5.4 / N7719204466";
std::string& Program_TitleLine();

}  // namespace mur5

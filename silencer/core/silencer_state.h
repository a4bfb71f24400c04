#pragma once
// The silencer program's one record of the open project, its inputs, its last results and its
// working tables. The record lives for the whole run; the forms reach it through State(), the
// calculations take the parts they need as arguments.
//
// All numbers are 32-bit floats unless declared int (32-bit signed); lengths are in mm. Octave
// arrays hold one element per band, 63, 125, 250, 500, 1000, 2000, 4000, 8000 Hz in this order
// (element 2 is the 250 Hz band).

#include <array>
#include <cstddef>
#include <string>

namespace rq {

static_assert(sizeof(int) == 4 && sizeof(float) == 4, "the record holds 32-bit values");

inline constexpr int kBandCount = 8;
inline constexpr int kBandFrequencies[kBandCount] = {63, 125, 250, 500, 1000, 2000, 4000, 8000};

using Octaves = std::array<float, kBandCount>;

// Capacities of the texts (bytes). Paths and file names have none: a cut path would name another
// file, so they are held whole.
inline constexpr std::size_t kProjectTextCapacity = 255;
inline constexpr std::size_t kSolutionKeyCapacity = 63;
inline constexpr int kSolutionCapacity = 127;

// The five project texts and where the project lies.
struct SilencerHeader {
  std::string SilencerProject_Name;       // "Project"
  std::string SilencerProject_Customer;   // "Customer"
  std::string SilencerProject_Reference;  // "Reference"
  std::string SilencerProject_Designer;   // "Designed by"
  std::string SilencerProject_Info;       // "Information"
  std::string SilencerProject_FileName;   // name without folder: window title, data sheet
  std::string SilencerProject_FilePath;   // full path of the project file; empty = never saved
};

// Everything the project file keeps besides the texts.
struct SilencerInput {
  int Silencer_Series = 0;                 // 0 = RQ-2, any other value RQ-3
  float Splitter_Thickness = 0;            // d, 100 or 200 mm
  float Silencer_Width = 0;                // B, mm
  float Silencer_Height = 0;               // H, mm
  float Silencer_Length = 0;               // L, mm
  float Splitter_Distance = 0;             // s, gap between two splitters, mm
  int Splitter_Count = 0;                  // n
  float Silencer_AirFlow = 0;              // V, m³/h
  float Silencer_MaxVelocity = 0;          // vsmax, m/s
  float Silencer_MaxPressureDrop = 0;      // dpmax, Pa
  float Silencer_MaxSoundPower = 0;        // limit of the air-flow noise LWA, dB(A); 0 = none
  int Option_PerforatedSheet = 0;          // 0/1
  int Option_Foil = 0;                     // 0/1
  int Option_Screen = 0;                   // 0/1
  int Option_GuideRails = 0;               // 0/1
  Octaves Silencer_RequiredAttenuation{};  // requested De per band, dB; 0 = no requirement
  Octaves Silencer_FanSoundPower{};        // fan sound power Lw per band, dB
};

// Results of the last calculating command; never saved.
struct SilencerResult {
  float Result_Velocity = 0;      // air velocity between the splitters, m/s
  float Result_PressureDrop = 0;  // Pa
  float Result_Mass = 0;          // casing mass estimate, kg
  Octaves Result_Attenuation{};   // dB, after the foil reduction
  Octaves Result_FlowNoise{};     // air-flow noise Lw per band, dB
  float Result_FlowNoiseLwA = 0;  // A-weighted air-flow noise, dB(A)
};

// Lengths tried by the minimal-length search; never saved.
struct LengthSearch {
  float LengthSearch_Min = 0;   // mm
  float LengthSearch_Max = 0;   // mm
  float LengthSearch_Step = 0;  // mm
};

// Variants found by the automatic search, in parallel arrays; entries at and beyond
// Solution_Count are stale.
struct SolutionList {
  int Solution_Count = 0;
  int Solution_Selected = 0;
  std::array<std::string, kSolutionCapacity> Solution_Keys{};  // up to 63 characters each
  std::array<float, kSolutionCapacity> Solution_B{};
  std::array<float, kSolutionCapacity> Solution_H{};
  std::array<float, kSolutionCapacity> Solution_L{};
  std::array<float, kSolutionCapacity> Solution_s{};
  std::array<int, kSolutionCapacity> Solution_n{};
  std::array<float, kSolutionCapacity> Solution_Rank{};
};

// Settings of the data sheet; written only by the print preview.
struct PrintSettings {
  int Print_Language = 0;  // 0..6
  int Print_Geometry = 0;  // 1: the sheet shows the geometry instead of the air-flow noise chart
};

// Product tables as read from the .dat files (see product_tables.h). Indices count from 0 here;
// the files count rows and columns from 1.
inline constexpr int kLengthBlocks = 6;      // L = 500, 1000, ..., 3000 mm
inline constexpr int kGapColumns = 8;        // s = 30..100 mm (d = 100) or 60..200 mm (d = 200)
inline constexpr int kVelocityRows = 10;     // v = 2, 4, ..., 20 m/s
inline constexpr int kFlowNoiseRows = 6;     // (5, s1) (5, s2) (10, s1) (10, s2) (20, s1) (20, s2)
inline constexpr int kFlowNoiseColumns = 9;  // LwA, then the eight bands

using AttenuationCells =
    std::array<std::array<std::array<int, kGapColumns>, kBandCount>, kLengthBlocks>;
using PressureDropCells =
    std::array<std::array<std::array<int, kGapColumns>, kVelocityRows>, kLengthBlocks>;
using FlowNoiseCells = std::array<std::array<float, kFlowNoiseColumns>, kFlowNoiseRows>;

struct ProductTables {
  // [length block][band row][gap column], dB. One table for both thicknesses: it holds the
  // attenuation file read last.
  AttenuationCells AttenuationTable{};
  // [length block][velocity row][gap column], Pa.
  PressureDropCells PressureDropTable100{};
  PressureDropCells PressureDropTable200{};
  // [row][column], dB; column 0 is the A-weighted total in dB(A).
  FlowNoiseCells FlowNoiseTable100{};
  FlowNoiseCells FlowNoiseTable200{};
};

// The casing layout of the last mass estimate (casing_mass.h): the developed width of each
// kind of casing piece (mm; 0 where no piece is) and how many pieces of it the casing needs.
inline constexpr int kCasingPieceKinds = 7;

struct CasingPieces {
  std::array<float, kCasingPieceKinds> CasingPiece_Width{};
  std::array<int, kCasingPieceKinds> CasingPiece_Count{};
};

// The ranking tables as read from pb100.dat and pb200.dat (solution_ranking.h):
// [length block][height row][column of n], indices from 0. Blocks L = 500, 750, ..., 3000 mm;
// rows H = 300, 450, 600, 900, 1200 mm, the 200 mm table also 1500 and 1800 mm; n = 1..8.
inline constexpr int kRankingBlocks = 11;
inline constexpr int kRankingRows100 = 5;
inline constexpr int kRankingRows200 = 7;
inline constexpr int kRankingColumns = 8;

template <int Rows>
using RankingCells =
    std::array<std::array<std::array<float, kRankingColumns>, Rows>, kRankingBlocks>;

struct RankingTables {
  RankingCells<kRankingRows100> RankingTable100{};
  RankingCells<kRankingRows200> RankingTable200{};
};

// The rows of the "s" or "B" candidate list (candidate_lists.h), in ascending n.
inline constexpr int kCandidateCapacity = 9;

struct CandidateList {
  int Candidate_Count = 0;
  std::array<int, kCandidateCapacity> Candidate_n{};
  std::array<float, kCandidateCapacity> Candidate_s{};  // mm, rows of the "s" list
  std::array<float, kCandidateCapacity> Candidate_B{};  // mm, rows of the "B" list
  int Candidate_Preselected = 0;                        // selected when the dialog opens
  int Candidate_Selected = 0;                           // taken by OK
};

// The list of chosen silencers as the "List" window read it last from project.nal
// (saved_list.h); positions at and beyond SavedList_Count are stale.
inline constexpr int kSavedListCapacity = 127;

struct SavedSilencerList {
  int SavedList_Count = 0;
  std::array<std::string, kSavedListCapacity> SavedList_Keys{};  // up to 49 characters each
  std::array<float, kSavedListCapacity> SavedList_AirFlow{};     // m³/h
  std::array<float, kSavedListCapacity> SavedList_De250{};       // dB
  std::array<float, kSavedListCapacity> SavedList_Volume{};      // m³
  std::array<float, kSavedListCapacity> SavedList_Mass{};        // kg
  // 0-based line of the file each position was read from, so that deleting a position takes
  // out its own line when lines before it could not be read.
  std::array<int, kSavedListCapacity> SavedList_FileLine{};
  int SavedList_Selected = 0;  // 0-based position chosen in the grid
};

// The project file as the last New, Open or Save left the project (project_file.h): the
// project has unsaved changes while Save would write anything else.
struct ProjectBaseline {
  std::string fileText;
};

struct SilencerState {
  SilencerHeader Header;
  SilencerInput Input;
  SilencerResult Result;
  LengthSearch Search;
  SolutionList Solutions;
  PrintSettings Print;
  ProductTables Tables;
  CasingPieces Casing;
  RankingTables Ranking;
  CandidateList Candidates;
  SavedSilencerList Saved;
  ProjectBaseline Baseline;
};

// The process-wide record, zero-filled at the start of the run. For the forms only.
SilencerState& State();

}  // namespace rq

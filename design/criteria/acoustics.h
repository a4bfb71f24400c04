#pragma once
// Acoustic requirements of the room: the room-type tree of the acoustics page (10 groups and 33
// room types, 43 nodes) and the fixed table that gives each room type its allowed A-weighted
// sound pressure level per acoustic category (CEN CR 1752) and its reverberation time (after
// VDI 2081). A node is named by its absolute index, its position in the depth-first order of
// the whole tree counted from 0, groups included: the project file stores that index, so the
// order of the nodes is part of the file format.
//
// No function here reads or writes the project record.

#include <span>

namespace mur5::criteria {

// Statuses of the look-up; 0 always means found.
inline constexpr int kRoomTypeFound = 0;
// The node is a group, or the stored level says so: nothing to look up.
inline constexpr int kRoomTypeGroup = 1;
// The index names no node (outside 0 to 42; only a file not written by the program holds one).
inline constexpr int kRoomTypeNoNode = 2;
// Category index outside 0 (A) to 2 (C).
inline constexpr int kRoomTypeBadCategory = 3;

inline constexpr int kRoomTypeNodeCount = 43;

struct RoomTypeNode {
  int level = 0;             // 0 a group, 1 a room type (under the group above it)
  const char* text = "";     // the node's text, UTF-8
  float soundLevel[3] = {};  // dB(A) in the categories A, B, C; 0 for a group
  float reverberation = 0;   // s; 0 for a group
};

// The 43 nodes in tree order.
std::span<const RoomTypeNode, kRoomTypeNodeCount> RoomTypeNodes();

// The room-type look-up of the acoustics page: for a room type (level 1) at absolute index
// `node` and the acoustic `category`, the allowed level (dB(A)) and the reverberation time (s).
// Returns kRoomTypeFound with both set; kRoomTypeGroup when `level` is not 1 or the node is a
// group; kRoomTypeNoNode or kRoomTypeBadCategory; on any failure both are unchanged.
int LookUpRoomType(int level, int node, int category, float& soundLevel, float& reverberation);

}  // namespace mur5::criteria

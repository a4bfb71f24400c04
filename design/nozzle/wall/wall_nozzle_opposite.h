#pragma once
// What the jets of nozzles in two opposite walls share, cold or warm: both walls carry the same
// nozzles, so the right-hand jet is the left one mirrored about mid-room. The marks of the probe
// that decide the pair's case, the meeting point at mid-room where the pair merges into a stream
// falling to the floor, the velocity of that stream, and the outlines of a pair that meets.

#include "design/nozzle/wall/wall_nozzle_jet.h"
#include "design/section/meeting_flow.h"
#include "design/section/room_section_frame.h"
#include "design/section/section_target.h"

namespace mur5::wall_nozzle {

// The marks of a trace while v ≥ 0.1 m/s, each set once any step sets it: the axis beyond
// mid-room and not below the floor; before mid-room, the axis at or above the ceiling; before
// mid-room, the axis below the floor.
struct OppositeMarks {
  bool reachesMiddle = false;
  bool touchesCeiling = false;
  bool belowFloor = false;
};
OppositeMarks OppositeMarksOf(const WallNozzleJet& jet);

// Whether the jet stays short of mid-room and above the floor while it is faster than va.
bool StaysBeforeMiddle(const WallNozzleJet& jet);

// The meeting point (vM, sM and zM as hM) of the pair at mid-room.
section::MeetingValues MeetingOf(const WallNozzleJet& jet);

// Which way buoyancy acts on the falling stream: a cold stream falls faster, a warm one slower.
enum class Buoyancy { Cold = 1, Warm = -1 };

// The centre velocity of the falling stream at `depth` below the meeting height, with the
// buoyancy term (section::PairFallVelocity: 0 where a warm stream stops).
float FallingSpeed(const WallNozzleJet& jet, const section::MeetingValues& mt, float depth,
                   Buoyancy b);

// The velocities of the falling stream where the pair meets: vH1 at the zone boundary when the
// meeting height is above it (false returned otherwise: the caller takes vH1 from the jet),
// vH2 at the floor when the meeting height is above it (left otherwise).
bool FallingVelocities(const WallNozzleJet& jet, const section::MeetingValues& mt, Buoyancy b,
                       float& vH1, float& vH2);

// The four outlines of a pair that meets at mid-room, in the pen the canvas holds: left upper,
// left lower with its falling stream, right upper, right lower with its falling stream. An edge
// ends at mid-room, the ceiling or the floor; the lower edge also where the falling stream's
// half-width reaches it.
void DrawMeetingPair(section::SectionTarget& target, const section::SectionFrame& frame,
                     const WallNozzleJet& jet, Buoyancy b);

}  // namespace mur5::wall_nozzle

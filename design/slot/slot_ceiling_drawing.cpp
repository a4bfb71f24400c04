#include "design/slot/slot_ceiling_drawing.h"

#include <algorithm>
#include <span>

#include "design/slot/slot_corner_jet.h"
#include "design/slot/slot_decay.h"
#include "design/slot/slot_meeting_jets.h"
#include "design/slot/slot_section_frame.h"
#include "design/slot/slot_status.h"
#include "design/slot/slot_tables.h"
#include "design/slot/slot_types.h"

namespace mur5::slot {
namespace {

// What a discharge mode runs the corner jets and the meeting jets with.
struct CeilingMode {
  double ku;        // axis-velocity constant
  double cornerCd;  // straight-run coefficient of the corner jets
  SlowEnd slowEnd;  // a corner jet that dies on the ceiling
  CurtainRule curtain;
  bool cornersAlways;  // both end diffusers blow into their walls, whatever nl
};

CeilingMode ModeOf(int mode, int type) {
  switch (mode) {
    case kSlotCoolOneSide:
      return {3.5, 0.47, SlowEnd::CloseBack, {MeetingDecayFamily(type)}, false};
    case kSlotCoolTwoSides:
      return {3.5, 0.52, SlowEnd::Open, {MeetingDecayFamily(kSlotSeriesRO13)}, true};
    default:
      return {1.75, 0.52, SlowEnd::CloseBack, {OppositeDecayFamily(type), 0.05}, true};
  }
}

class Drawing {
 public:
  Drawing(JetSketch& sketch, const CeilingJet& jet, const CeilingMode& mode, const ProjectState& s,
          const lookup::TableSource& tables)
      : m_sketch(sketch), m_jet(jet), m_mode(mode), m_s(s), m_tables(tables) {}

  // TQ after `path` m; a status other than found keeps the last value.
  platform::Result<void> Ratio(float path) {
    auto found = Diffuser_TQ(m_s, m_tq, path, m_tables);
    if (!found) return std::unexpected(found.error());
    return {};
  }

  // The corner jet from the slot at `slot` into `wall`, the free run X.
  platform::Result<void> CornerJetInto(float slot, bool rightWall, float X) {
    if (!(X > 0)) return {};
    const Corner corner = CornerOf({m_s.Room_Length, rightWall}, m_mode.cornerCd, m_jet.b, X);
    if (auto read = Ratio(corner.EndPath()); !read) return read;
    CornerJet(m_sketch, m_jet, slot, corner, m_mode.slowEnd, m_tq);
    return {};
  }

  // The meeting jets of the `count` diffusers from X1 on, dl apart.
  platform::Result<void> Meetings(int count) {
    const float dl = m_s.SlotDiffuser_dl;
    if (count < 2 || !(dl > 0)) return {};
    const MeetingTurn turn = MeetingTurnOf(m_jet, dl);
    if (auto read = Ratio(turn.half); !read) return read;
    const double first = m_s.SlotDiffuser_X1;
    for (int j = 0; j + 1 < count; ++j) {
      const auto left = static_cast<float>(first + j * static_cast<double>(dl));
      MeetingPair(m_sketch, m_jet, turn, m_mode.curtain, left, m_tq);
    }
    return {};
  }

 private:
  JetSketch& m_sketch;
  const CeilingJet& m_jet;
  const CeilingMode& m_mode;
  const ProjectState& m_s;
  const lookup::TableSource& m_tables;
  float m_tq = 0;
};

}  // namespace

namespace {

platform::Result<void> DrawCeilingJets(section::SectionTarget& target, const ProjectState& s,
                                       const SlotSection& drawn,
                                       const lookup::TableSource& tables) {
  const int mode = s.SlotDiffuser_Mode;
  const float va = s.Room_AllowedVelocity;
  const bool ceilingMode =
      mode == kSlotCoolOneSide || mode == kSlotCoolTwoSides || mode == kSlotCoolOpposite;
  if (!drawn.jet || !(va > 0) || !ceilingMode) return {};
  // At most one diffuser per pixel across, as the frame draws their bodies.
  const int count = std::clamp(s.SlotDiffuser_nl, 0, target.canvas.Width());
  if (count < 1) return {};

  target.canvas.pen = target.pens.cold;
  target.canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  const CeilingMode m = ModeOf(mode, s.SlotDiffuser_Type);
  const CeilingJet jet(*drawn.jet, va, m.ku);
  section::WalkBudget walks(drawn.frame);
  JetSketch sketch{target.canvas, drawn.frame, walks};
  Drawing d(sketch, jet, m, s, tables);
  const float X1 = s.SlotDiffuser_X1, X2 = s.SlotDiffuser_X2;
  if (!m.cornersAlways) {
    if (count > 1) return d.Meetings(count);
    return X1 >= X2 ? d.CornerJetInto(X1, false, X1) : d.CornerJetInto(X1, true, X2);
  }
  if (auto left = d.CornerJetInto(X1, false, X1); !left) return left;
  if (auto between = d.Meetings(count); !between) return between;
  const auto last = static_cast<float>(static_cast<double>(X1) +
                                       (count - 1) * static_cast<double>(s.SlotDiffuser_dl));
  return d.CornerJetInto(last, true, X2);
}

}  // namespace

std::optional<platform::FailedCheck> Calculate_CoolingCeiling(section::SectionTarget& target,
                                                              const ProjectState& s,
                                                              SlotCases& cases) {
  const auto drawn = SlotPictureFrame(target, s, SlotDrawing::CoolingCeiling, cases);
  if (!drawn) return drawn.error();
  if (auto jets = DrawCeilingJets(target, s, *drawn, *cases.tables); !jets) {
    return platform::ErrorAsFailedCheck(jets.error());
  }
  return std::nullopt;
}

}  // namespace mur5::slot

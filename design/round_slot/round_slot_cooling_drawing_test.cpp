// The cooling drawings of the round slot diffusers (modes 0 to 3) on the recording canvas of
// the results window's picture (890 × 506).
#include "design/round_slot/round_slot_cooling_drawing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "design/round_slot/round_slot_section_frame.h"
#include "platform/core/recording_canvas.h"

namespace mur5::round_slot {
namespace round_slot_cooling_drawing_test {
namespace {

using platform::CallKind;
using platform::Point;
using namespace platform::colors;

constexpr int kW = 890;
constexpr int kH = 506;

// RTB-13/4 on a 0.4 m duct `mount` m up, X1 from the left wall of an L × 4 m room at 22 °C,
// with air `colder` K below it at q l/s·m; allowed 0.3 m/s, zone 1.8 m.
ProjectState Design(float x1, float q, float colder, float mount, float length = 6, int nl = 1) {
  ProjectState s;
  s.Room_Length = length;
  s.Room_Height = 4;
  s.Room_OccupiedZoneHeight = 1.8f;
  s.Room_Temperature = 22;
  s.Supply_TemperatureK = 295 - colder;
  s.Room_AllowedVelocity = 0.3f;
  s.DuctDiffuser_SizeIndex = 3;
  s.DuctDiffuser_FlowPerMetre = q;
  s.DuctDiffuser_Diameter = 0.4f;
  s.DuctDiffuser_MountHeight = mount;
  s.DuctDiffuser_X1 = x1;
  s.DuctDiffuser_dl = 2;
  s.DuctDiffuser_nl = nl;
  return s;
}

using Drawing = std::optional<platform::FailedCheck> (*)(section::SectionTarget&,
                                                         const ProjectState&,
                                                         RoundSlotPictureCases&);

struct Drawn {
  platform::RecordingCanvas canvas{kW, kH};
  section::SectionFrame frame;
  RoundSlotPictureCases cases;
  std::vector<platform::RecordedCall> jet, cross;  // blue lines; black lines after the ducts

  int Ellipses() const { return static_cast<int>(canvas.CallsOf(CallKind::Ellipse).size()); }
  // The jet's endpoints, every line's start and end.
  std::vector<Point> Points() const {
    std::vector<Point> p;
    for (const auto& c : jet) p.insert(p.end(), c.points.begin(), c.points.end());
    return p;
  }
};

void Draw(Drawn& d, const ProjectState& s, Drawing drawing, RoundSlotDrawing frame) {
  section::SectionTarget target{d.canvas, ScreenRoundSlotSectionStyle(kW, kH), {}};
  ASSERT_EQ(drawing(target, s, d.cases), std::nullopt);
  platform::RecordingCanvas frameOnly(kW, kH);
  section::SectionTarget again{frameOnly, ScreenRoundSlotSectionStyle(kW, kH), {}};
  d.frame = DuctSectionFrame(again, s, frame).value().frame;
  bool ducts = false;
  for (const auto& c : d.canvas.Calls()) {
    ducts |= c.kind == CallKind::Ellipse;
    if (c.kind != CallKind::Line) continue;
    if (c.pen.color == Blue) d.jet.push_back(c);
    if (ducts && c.pen.color == Black) d.cross.push_back(c);
  }
  EXPECT_EQ(d.canvas.RefusedCalls(), 0);
}

int Px(const Drawn& d, double x) { return static_cast<int>(d.frame.X(x)); }
int Py(const Drawn& d, double z) { return static_cast<int>(d.frame.Y(z)); }

bool Near(int a, int b, int tolerance = 1) { return std::abs(a - b) <= tolerance; }

bool Touches(const std::vector<Point>& points, int x, int y) {
  for (const Point& p : points) {
    if ((x < 0 || Near(p.x, x)) && (y < 0 || Near(p.y, y))) return true;
  }
  return false;
}

// Every endpoint inside the room's rectangle.
void ExpectInRoom(const Drawn& d) {
  for (const Point& p : d.Points()) {
    EXPECT_GE(p.x, Px(d, 0) - 1);
    EXPECT_LE(p.x, Px(d, d.frame.length) + 1);
    EXPECT_GE(p.y, Py(d, d.frame.height) - 1);
    EXPECT_LE(p.y, Py(d, 0) + 1);
  }
}

enum class Shape { Wall, Floor, Free };

TEST(RoundSlotCoolingOneSide, RightIsTheMirrorOfLeftButTheCross) {
  struct Case {
    int line;
    float x1, q, colder, mount, length;
    Shape shape;
  } cases[] = {
      {__LINE__, 1.0f, 50, 4, 3.2f, 6, Shape::Wall},    // a shallow arrival with both layers
      {__LINE__, 0.5f, 200, 10, 3.2f, 6, Shape::Wall},  // a strong jet right at the wall
      {__LINE__, 0.5f, 20, 10, 3.2f, 6, Shape::Wall},   // a weak one falling steeply
      {__LINE__, 4.0f, 60, 10, 2.2f, 10, Shape::Floor},
      {__LINE__, 3.0f, 20, 4, 3.2f, 6, Shape::Free},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState left = Design(c.x1, c.q, c.colder, c.mount, c.length);
    ProjectState right = Design(c.length - c.x1, c.q, c.colder, c.mount, c.length);
    left.DuctDiffuser_Angle = right.DuctDiffuser_Angle = 30;
    Drawn l, r;
    Draw(l, left, Calculate_CoolingOneLeft, RoundSlotDrawing::CoolingOneLeft);
    Draw(r, right, Calculate_CoolingOneRight, RoundSlotDrawing::CoolingOneRight);
    ASSERT_FALSE(l.jet.empty());
    ASSERT_EQ(l.jet.size(), r.jet.size());
    const int mirror = Px(l, 0) + Px(l, c.length);
    for (size_t i = 0; i < l.jet.size(); ++i) {
      for (int k = 0; k < 2; ++k) {
        EXPECT_TRUE(Near(l.jet[i].points[k].x, mirror - r.jet[i].points[k].x, 2)) << i;
        EXPECT_TRUE(Near(l.jet[i].points[k].y, r.jet[i].points[k].y)) << i;
      }
    }
    // The cross is turned the same way in both, only moved with the duct.
    ASSERT_EQ(l.cross.size(), 2u);
    ASSERT_EQ(r.cross.size(), 2u);
    const int shift = Px(l, c.length - c.x1) - Px(l, c.x1);
    for (int i = 0; i < 2; ++i) {
      for (int k = 0; k < 2; ++k) {
        EXPECT_TRUE(Near(r.cross[i].points[k].x, l.cross[i].points[k].x + shift, 2));
        EXPECT_EQ(r.cross[i].points[k].y, l.cross[i].points[k].y);
      }
    }
    ExpectInRoom(l);
    const auto points = l.Points();
    const Point outlet{Px(l, c.x1), Py(l, c.mount - 0.2)};
    EXPECT_EQ(l.jet.front().points[0], outlet);
    switch (c.shape) {
      case Shape::Wall:
        EXPECT_TRUE(Touches(points, Px(l, 0), -1));
        break;
      case Shape::Floor:
        EXPECT_TRUE(Touches(points, -1, Py(l, 0)));
        EXPECT_FALSE(Touches(points, Px(l, 0), -1));
        break;
      case Shape::Free:  // one closed loop from the outlet and back
        EXPECT_EQ(l.jet.back().points[1], outlet);
        EXPECT_FALSE(Touches(points, Px(l, 0), -1));
        EXPECT_FALSE(Touches(points, -1, Py(l, 0)));
        break;
    }
  }
}

TEST(RoundSlotCoolingOneSide, JetOnlyForASingleDuctWithAir) {
  struct Case {
    int line;
    int nl;
    float q;
    bool jet;
  } cases[] = {
      {__LINE__, 1, 50, true},
      {__LINE__, 2, 50, false},  // several ducts: the frame and the ducts alone
      {__LINE__, 0, 50, false},
      {__LINE__, 1, 1, false},  // an outlet slower than the allowed velocity
      {__LINE__, 1, 0, false},  // no flow
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Design(1, c.q, 4, 3.2f, 6, c.nl);
    Drawn d;
    Draw(d, s, Calculate_CoolingOneLeft, RoundSlotDrawing::CoolingOneLeft);
    EXPECT_EQ(!d.jet.empty(), c.jet);
    EXPECT_EQ(d.cross.size(), c.nl == 1 ? 2u : 0u);
    EXPECT_TRUE(d.cases.geometry);
    EXPECT_FALSE(d.cases.jetX);
  }
  ProjectState none = Design(1, 50, 4, 3.2f, 0);
  platform::RecordingCanvas canvas(kW, kH);
  section::SectionTarget target{canvas, ScreenRoundSlotSectionStyle(kW, kH), {}};
  RoundSlotPictureCases stale{.geometry = true, .jetX = 1, .jetY = 1};
  EXPECT_NE(Calculate_CoolingOneRight(target, none, stale), std::nullopt);
  EXPECT_FALSE(stale.geometry);  // a refused room leaves nothing of an earlier drawing
  EXPECT_FALSE(stale.jetX || stale.jetY);
}

TEST(RoundSlotCoolingPairs, FrameAndJetsByTheNumberOfDucts) {
  struct Case {
    int line;
    int nl;
    int ellipses;
    bool partial;
  } cases[] = {
      {__LINE__, 0, 2, true}, {__LINE__, 1, 1, false}, {__LINE__, 2, 2, false},
      {__LINE__, 3, 2, true}, {__LINE__, 5, 2, true},
  };
  const struct {
    Drawing drawing;
    RoundSlotDrawing frame;
  } modes[] = {{Calculate_CoolingTwo, RoundSlotDrawing::CoolingTwo},
               {Calculate_CoolingAlternate, RoundSlotDrawing::CoolingAlternate}};
  for (const auto& mode : modes) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.line);
      // Ducts 2 m apart from 2 m on in a 6 m room: strong jets reach the walls and each other.
      ProjectState s = Design(2, 120, 4, 3.2f, 6, c.nl);
      Drawn d;
      Draw(d, s, mode.drawing, mode.frame);
      EXPECT_EQ(d.Ellipses(), c.ellipses);
      EXPECT_EQ(d.canvas.FindText(kRoundSlotPartialNote) != nullptr, c.partial);
      EXPECT_TRUE(d.cross.empty());
      const auto points = d.Points();
      if (c.nl <= 0) {
        EXPECT_TRUE(d.jet.empty());
        continue;
      }
      ExpectInRoom(d);
      EXPECT_TRUE(Touches(points, Px(d, 0), -1));  // the left jet at the left wall
      const int first = Px(d, 2), second = Px(d, 4), mid = Px(d, 3), wall = Px(d, 6);
      bool rightOfFirst = false, beyondSecond = false;
      for (const Point& p : points) {
        rightOfFirst |= p.x > first + 1;
        beyondSecond |= p.x > second + 1;
      }
      EXPECT_TRUE(rightOfFirst);
      // The right jet of the last duct only for one or two ducts.
      EXPECT_EQ(beyondSecond, c.nl <= 2);
      EXPECT_EQ(Touches(points, wall, -1), c.nl <= 2);
      if (c.nl < 2) continue;
      // The inner pair: mirror images about the mid-plane, both reaching it.
      std::vector<Point> before, after;
      for (const Point& p : points) {
        if (p.x > first && p.x < mid) before.push_back(p);
        if (p.x > mid && p.x < second) after.push_back(p);
      }
      ASSERT_FALSE(before.empty());
      EXPECT_TRUE(Touches(points, mid, -1));
      for (const Point& p : before) EXPECT_TRUE(Touches(after, 2 * mid - p.x, p.y)) << p.x;
    }
  }
}

}  // namespace
}  // namespace round_slot_cooling_drawing_test
}  // namespace mur5::round_slot

/*
 * Shows a slot diffuser design as a section picture, a results text and a legend, and passes it on
 * to the printed report. Nothing is cached between pages: each handler reads the shared State()
 * when its page is shown or its command runs, so an angle set on the section page reaches the
 * later ones through State(). The track bar is the one control that changes the design; drawing
 * also writes its computed sizes back.
 */
#include "design/forms/slot/slot_results_form.h"

#include <QAction>
#include <QLabel>
#include <QSlider>

#include <vector>

#include "design/forms/slot/slot_views.h"
#include "design/forms/terminal_windows/angle_controls.h"
#include "design/forms/terminal_windows/jet_type_form.h"
#include "design/project/project_state.h"
#include "design/slot/slot_results.h"
#include "design/slot/slot_report.h"
#include "design/slot/slot_results_text.h"
#include "design/slot/slot_section_drawing.h"
#include "design/slot/slot_section_frame.h"
#include "design/slot/slot_types.h"
#include "platform/core/program_wording.h"
#include "platform/core/services.h"
#include "platform/qt/forms.h"
#include "platform/qt/image_box.h"

namespace mur5 {

namespace {
constexpr const char* kExplanationCaption = "Предупреждение";

// An empty text means the design has nothing to explain, and the command then ends silently, as
// the penetration distance does in mode 0.
void ShowExplanation(const std::optional<std::string>& text) {
  if (text) platform::ShowMessage(*text, kExplanationCaption, platform::MsgIcon::Warning);
}
}  // namespace

TForm30::TForm30(QWidget* owner) : ResultsPagesForm(owner, "TForm30", "Щелевые диффузоры") {
  const AngleControls angle = MakeAngleControls(TabSheet1, {.caption = "Угол",
                                                            .captionWidth = 33,
                                                            .trackX = 47,
                                                            .trackWidth = 150,
                                                            .maximum = slot::kSlotJetAngleMaximum,
                                                            .textX = 201});
  Label3 = angle.Label3;
  TrackBar5 = angle.TrackBar5;
  StaticText1 = angle.StaticText1;
  AddPrintButtons([this] { Button4Click(); });
  // The actions are picked out by position below, so the order of this list and the indexes must
  // change together.
  const std::vector<QAction*> items =
      AddPictureMenu({{"Точка отрыва при охлаждении", "SeparationPoint1"},
                      {"Расстояние проникания для отопления", "PenetrationDistance1"},
                      {"Размещение диффузоров", "Placement1"},
                      {"Тип струи", "Typeofairdischarge1"}});
  SeparationPoint1 = items[0];
  PenetrationDistance1 = items[1];
  Placement1 = items[2];
  Typeofairdischarge1 = items[3];
  connect(SeparationPoint1, &QAction::triggered,
          platform::Guard([this] { SeparationPoint1Click(); }));
  connect(PenetrationDistance1, &QAction::triggered,
          platform::Guard([this] { PenetrationDistance1Click(); }));
  connect(Placement1, &QAction::triggered, platform::Guard([this] { Placement1Click(); }));
  connect(Typeofairdischarge1, &QAction::triggered,
          platform::Guard([this] { TypeAirDischarge1Click(); }));
  platform::BindTrackChange(TrackBar5, [this] { TrackBar5Change(); });
  // Bound after the controls and actions are stored, because these handlers dereference them and
  // the pointers start as null.
  Hooks().BindShow(platform::ShowPolicy::Once, [this] { FormShow(); });
  PageControl1->BindShow(TabSheet1, [this] { TabSheet1Show(); });
  PageControl1->BindShow(TabSheet2, [this] { TabSheet2Show(); });
  PageControl1->BindShow(TabSheet3, [this] { TabSheet3Show(); });
}

// A wall mode alone is not enough: in mode 3 a mount height of 2.6925 m in a 3 m room leaves 0.3 m
// of clearance, the jet attaches to the ceiling and the controls stay hidden.
void TForm30::FormShow() {
  const bool angle = slot::HasSlotJetAngle(State());
  for (QWidget* w : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(TrackBar5),
                     static_cast<QWidget*>(StaticText1)}) {
    w->setVisible(angle);
  }
}

// The picture keeps the drawing; it is made again only when the box's size on screen changes.
// The window keeps the drawing's sizes in the project, as the printed page does.
void TForm30::DrawSection() {
  // The callback captures nothing and reads State() when it runs, so a repaint after a resize uses
  // the current angle. The sizes are stored even when a message is returned.
  auto failed = Image1->SetDrawing([](platform::Canvas& canvas) {
    section::SectionTarget target{canvas,
                                  slot::ScreenSlotSectionStyle(canvas.Width(), canvas.Height()),
                                  section::PensOfWidth(1)};
    slot::SlotCases cases;
    auto message = slot::DrawSlotSection(target, State(), cases);
    slot::StoreSlotDrawingSizes(State(), cases.sizes);
    return message;
  });
  if (failed) platform::Services::Current().ErrorBox(failed->text);
}

void TForm30::TabSheet1Show() {
  DrawSection();
  const ProjectState& s = State();
  if (!slot::HasSlotJetAngle(s)) return;
  // Moving the bar from code also runs TrackBar5Change. The label is still written here, because a
  // bar already at the stored position, such as 0 on opening, reports no change.
  TrackBar5->setValue(slot::SlotJetAngleTrackPosition(s));
  platform::SetLabelText(StaticText1,
                         platform::ToQt(slot::SlotJetAngleText(s.SlotDiffuser_JetAngle)));
}

void TForm30::TrackBar5Change() {
  ProjectState& s = State();
  // The bar can move in a mode that has no angle; without this test that would overwrite the
  // stored one.
  if (s.SlotDiffuser_Mode != slot::kSlotCoolWall && s.SlotDiffuser_Mode != slot::kSlotHeatWall)
    return;
  // Mode 7 stores the position negated, so 15 becomes -15. The result tells whether to redraw:
  // with a slot mounted at 2.9 m the angle is stored but the old picture stays until the page is
  // shown again.
  const bool redraw = slot::StoreSlotJetAngle(s, TrackBar5->value());
  platform::SetLabelText(StaticText1,
                         platform::ToQt(slot::SlotJetAngleText(s.SlotDiffuser_JetAngle)));
  if (redraw) DrawSection();
}

void TForm30::TabSheet2Show() {
  ProjectState& s = State();
  const lookup::CommandTables tables;
  // On failure the label is left alone, so it keeps whatever text it had, or stays empty on the
  // first show.
  auto results = slot::ComputeSlotResults(s, tables);
  if (!results) {
    platform::Services::Current().ErrorBox(platform::DescribeError(results.error()));
    return;
  }
  // The message comes while the text is made, before it shows.
  if (results->soundFlowOutside) {
    platform::ShowMessage(slot::kSlotSoundFlowMessage, "LpA", platform::MsgIcon::Information);
  }
  platform::SetLabelText(Label1, platform::ToQt(slot::SlotResultText(s, *results)));
}

void TForm30::TabSheet3Show() {
  platform::SetLabelText(Label2, platform::ToQt(slot::SlotLegendText()));
}

void TForm30::SeparationPoint1Click() { ShowExplanation(slot::SlotSeparationMessage(State())); }

void TForm30::PenetrationDistance1Click() {
  ShowExplanation(slot::SlotPenetrationMessage(State()));
}

void TForm30::Placement1Click() {
  // Modes 3 and 7 open the wall view, mode 0 the ceiling view; the mode is read at the click.
  if (slot::IsSlotWallMode(State().SlotDiffuser_Mode)) {
    OpenSlotWallView(this);
  } else {
    OpenSlotCeilingView(this);
  }
}

void TForm30::TypeAirDischarge1Click() { OpenSlotJetType(this); }

void TForm30::Button4Click() { slot::PrintSlotReport(State()); }

// exec() blocks until the window closes, so the form can live on the stack; an angle set in it
// remains in State() afterwards.
void OpenSlotResults(QWidget* owner) {
  TForm30 form(owner);
  form.exec();
}

}  // namespace mur5

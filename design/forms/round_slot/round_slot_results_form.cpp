/*
 * Shows the round slot diffuser results on three pages, each filled by its own show handler from
 * the shared project state. On the first page the slider writes the angle into that state and has
 * the section drawn again, so picture, angle text and report all work from the same values. The
 * picture menu leads to the heating distance message, the plan view and the jet type window.
 * Failures and warnings reach the user as message boxes, and the window stays open.
 */
#include "design/forms/round_slot/round_slot_results_form.h"

#include <QAction>
#include <QLabel>
#include <QSlider>

#include <cmath>

#include "design/round_slot/round_slot_report.h"
#include "design/round_slot/round_slot_result_text.h"
#include "design/round_slot/round_slot_section.h"
#include "design/round_slot/round_slot_types.h"
#include "design/forms/round_slot/round_slot_plan_form.h"
#include "design/forms/terminal_windows/angle_controls.h"
#include "design/forms/terminal_windows/jet_type_form.h"
#include "design/project/project_state.h"
#include "platform/core/program_wording.h"
#include "platform/core/services.h"
#include "platform/core/text.h"
#include "platform/qt/forms.h"

namespace mur5 {

namespace {

constexpr const char* kWarningCaption = "Предупреждение";

// Only modes 0 and 1 use the angle: in other modes the slider neither takes its position from the
// project nor writes to it.
bool RotatesTheCross(int mode) { return mode == 0 || mode == 1; }

}  // namespace

TForm34::TForm34(QWidget* owner) : ResultsPagesForm(owner, "TForm34", "Круглые щелевые диффузоры") {
  // One slider step is one degree, since TrackBar5Change stores the slider value unscaled. The
  // track ends at 63 + 114 = 177, just before the angle text at 180.
  const AngleControls angle = MakeAngleControls(TabSheet1, {.caption = "Угол поворота",
                                                            .captionWidth = 0,
                                                            .trackX = 63,
                                                            .trackWidth = 114,
                                                            .maximum = 45,
                                                            .textX = 180});
  Label3 = angle.Label3;
  TrackBar5 = angle.TrackBar5;
  StaticText1 = angle.StaticText1;
  // One handler serves both print buttons, Button4 on the picture page and Button5 on the results
  // page, so either prints the same report.
  AddPrintButtons([this] { Button4Click(); });
  const std::vector<QAction*> items =
      AddPictureMenu({{"Расстояние проникания для отопления", "PenetrationDistance1"},
                      {"Размещение диффузоров", "Placement1"},
                      {"Тип струи", "TypeofAirDischarge1"}});
  // The indexes follow the order of the list above; an entry inserted there shifts the ones after
  // it.
  PenetrationDistance1 = items[0];
  Placement1 = items[1];
  TypeofAirDischarge1 = items[2];
  connect(PenetrationDistance1, &QAction::triggered,
          platform::Guard([this] { PenetrationDistance1Click(); }));
  connect(Placement1, &QAction::triggered, platform::Guard([this] { Placement1Click(); }));
  connect(TypeofAirDischarge1, &QAction::triggered,
          platform::Guard([this] { TypeofAirDischarge1Click(); }));
  platform::BindTrackChange(TrackBar5, [this] { TrackBar5Change(); });
  Hooks().BindShow(platform::ShowPolicy::Once, [this] { FormShow(); });
  PageControl1->BindShow(TabSheet1, [this] { TabSheet1Show(); });
  PageControl1->BindShow(TabSheet2, [this] { TabSheet2Show(); });
  PageControl1->BindShow(TabSheet3, [this] { TabSheet3Show(); });
}

// Bound to run once, so the mode at the first show decides whether the angle controls are hidden;
// nothing here shows them again later.
void TForm34::FormShow() {
  if (!round_slot::IsRoundSlotMode(State().DuctDiffuser_Mode)) return;
  Label3->hide();
  TrackBar5->hide();
  StaticText1->hide();
}

void TForm34::ShowAngle() {
  const double angle = State().DuctDiffuser_Angle;
  // The format rounds to whole degrees: 12.4 reads as "12 °".
  platform::SetLabelText(StaticText1, platform::ToQt(platform::Format("%1.0f °", angle)));
}

void TForm34::TabSheet1Show() {
  const std::optional<round_slot::RoundSlotDrawing> drawing =
      round_slot::RoundSlotSectionOf(State());
  // With no section for the current state, the picture and the slider stay as they were.
  if (!drawing) return;
  if (RotatesTheCross(State().DuctDiffuser_Mode)) {
    // The slider holds whole degrees and the angle is rounded up, so 12.4 puts it at 13. ShowAngle
    // is called as well because Qt sends no change signal when the slider already has that value.
    TrackBar5->setValue(static_cast<int>(std::ceil(State().DuctDiffuser_Angle)));
    ShowAngle();
  }
  DrawSection(*drawing);
}

void TForm34::TrackBar5Change() {
  ProjectState& s = State();
  if (!RotatesTheCross(s.DuctDiffuser_Mode)) return;
  // Stored first, because both ShowAngle and the drawing read the angle from the project.
  s.DuctDiffuser_Angle = static_cast<float>(TrackBar5->value());
  ShowAngle();
  DrawSection(s.DuctDiffuser_Mode == 0 ? round_slot::RoundSlotDrawing::CoolingOneLeft
                                       : round_slot::RoundSlotDrawing::CoolingOneRight);
}

// The picture is drawn again from the project whenever the box's size on screen changes; the
// window keeps the drawing's scratch values in the project, as the printed page does.
void TForm34::DrawSection(round_slot::RoundSlotDrawing drawing) {
  // The picture keeps this function after DrawSection returns, so it captures the drawing kind by
  // value. It reads State() on each run and therefore draws the values current at that time.
  const auto failed = Image1->SetDrawing([drawing](platform::Canvas& canvas) {
    section::SectionTarget target{
        canvas, round_slot::ScreenRoundSlotSectionStyle(canvas.Width(), canvas.Height()), {}};
    round_slot::RoundSlotPictureCases cases;
    auto message = round_slot::DrawRoundSlotSection(target, State(), drawing, cases);
    // Stored before the message is returned, so the scratch values reach the project even when the
    // drawing reports a problem.
    round_slot::StoreRoundSlotPictureCases(State(), cases);
    return message;
  });
  if (failed) platform::ShowFailedCheck(this, *failed);
}

void TForm34::TabSheet2Show() {
  // On an error Label1 keeps its earlier text and no loudness warning follows.
  auto page = round_slot::RoundSlotResultsPageOf(State());
  if (!page) {
    platform::Services::Current().ErrorBox(platform::DescribeError(page.error()));
    return;
  }
  // The text is set before the warning, so the results are already in the label when the box
  // appears.
  platform::SetLabelText(Label1, platform::ToQt(page->text));
  if (page->tooLoud) {
    platform::ShowMessage(round_slot::kRoundSlotLoudnessWarning, kWarningCaption,
                          platform::MsgIcon::Warning);
  }
}

void TForm34::TabSheet3Show() {
  platform::SetLabelText(Label2, platform::ToQt(round_slot::RoundSlotLegendText()));
}

void TForm34::Button4Click() { round_slot::PrintRoundSlotReport(State()); }

void TForm34::PenetrationDistance1Click() {
  // The message is optional: when there is none, the menu item does nothing visible.
  if (auto message = round_slot::RoundSlotHeatingThrowMessage(State())) {
    platform::ShowMessage(*message, kWarningCaption, platform::MsgIcon::Warning);
  }
}

void TForm34::Placement1Click() { OpenDuctPlanView(this); }

void TForm34::TypeofAirDischarge1Click() { OpenDuctJetType(this); }

void OpenDuctResults(QWidget* owner) {
  // The window lives on the stack and exec() blocks until it closes, so the handlers that capture
  // it do not outlive it. Angle changes remain in the project afterwards.
  TForm34 form(owner);
  form.exec();
}

}  // namespace mur5

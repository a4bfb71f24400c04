/*
 * Builds the round slot diffuser tab and keeps its edits and the project in step. Showing the tab
 * fills it from ProjectState; after that each exit or change handler stores its value, tests it
 * and refreshes what depends on it. The four count and spacing exits share two helpers, which hand
 * an axis description to the common axis handlers and then update the flow per metre. The two
 * buttons that open the results and the plan first run a check over the stored project, so they
 * judge stored values and not the text in the edits.
 */
#include "design/forms/design_form/round_slot_tab.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <optional>
#include <string>
#include <utility>

#include "design/round_slot/round_slot_checks.h"
#include "design/round_slot/round_slot_placement.h"
#include "design/round_slot/round_slot_types.h"
#include "design/forms/design_form/tab_edits.h"
#include "design/forms/round_slot/round_slot_plan_form.h"
#include "design/forms/round_slot/round_slot_results_form.h"
#include "design/project/project_state.h"
#include "design/terminal/diffuser_validation.h"
#include "design/terminal/legend_sketch.h"
#include "design/terminal/terminal_flow.h"
#include "platform/core/text.h"
#include "platform/qt/forms.h"

namespace mur5 {
namespace {

// Size of the picture Image5 in pixels; the placement legend covers it.
constexpr int kImageWidth = 262;
constexpr int kImageHeight = 214;

}  // namespace

// The order of construction matters: the air block supplies the edits named next, both build steps
// create the widgets that the tab order lists, and the handlers are bound once all of them exist.
RoundSlotTab::RoundSlotTab(QWidget* form) : QWidget(form) {
  Panel13 = platform::MakePanel(this, "Panel13", 4, 4, 460, 540);
  TerminalAirRules rules;
  rules.showStartsDerivation = false;
  rules.changeRateRefreshesTerminal = true;
  // The callback writes to Edit86, which is created later in BuildPlacementPage, so it must not
  // run before the constructor has finished.
  rules.refreshTerminal = [this] { UpdateFlowPerMetre(); };
  m_air = std::make_unique<TerminalAirBlock>(
      Panel13,
      TerminalAirNames{"Edit69", "Edit87", "Edit70", "Edit71", "Edit72", "Edit73", "Edit74",
                       "Button21", "Button35"},
      std::move(rules));
  // These members are second names for the widgets the block has made; no further edits are
  // created here.
  Edit69 = m_air->roomTemperature;
  Edit87 = m_air->supplyTemperature;
  Edit70 = m_air->velocity;
  Edit71 = m_air->rate;
  Edit72 = m_air->flow;
  Edit73 = m_air->changeRate;
  Edit74 = m_air->soundLevel;
  Button21 = m_air->acoustics;
  Button35 = m_air->flowButton;
  BuildChoice();
  PageControl4 = platform::MakePageControl(this, "PageControl4", 470, 4, 416, 540);
  TabSheet11 = platform::AddPage(PageControl4, "TabSheet11", "Разместить");
  BuildPlacementPage();
  platform::SetTabOrder({Edit69, Edit87, Edit70, Edit71, Edit72, Edit73, Edit74, Button21, Button35,
                         ComboBox9, ComboBox10, Edit75, Edit76, ComboBox11, Button18, Button15,
                         PageControl4});
  BindHandlers();
}

// The boxes take only a choice from their lists; the slotted length is shown, not typed.
void RoundSlotTab::BuildChoice() {
  platform::MakeLabel(Panel13, "Тип диффузора", 8, 246);
  ComboBox9 = platform::MakeCombo(Panel13, "ComboBox9", 110, 242, 342, 24, false);
  // The series list is filled once, here; the lists of sizes and modes are filled each time the
  // tab is shown.
  platform::FillItems(ComboBox9, round_slot::RoundSlotSeriesItems());
  platform::MakeLabel(Panel13, "Способы раздачи воздуха", 8, 274);
  ComboBox11 = platform::MakeCombo(Panel13, "ComboBox11", 8, 290, 444, 24, false);
  // The picture box has the size the legend sketch is drawn at; the size, the diameter and the
  // length stand beside it.
  Image5 = platform::MakeImageBox(Panel13, "Image5", 8, 320, kImageWidth, kImageHeight);
  // Drawn at the layout's size and scaled with the window on other screens.
  Image5->SetStretch(true);
  platform::MakeLabel(Panel13, "Число щелей", 280, 324);
  ComboBox10 = platform::MakeCombo(Panel13, "ComboBox10", 372, 320, 80, 24, false);
  ComboBox10->setMaxVisibleItems(14);
  const platform::RowLayout right{.labelX = 280, .editX = 372, .editWidth = 80};
  Edit75 = platform::MakeEditRow(Panel13, right, "", "Диаметр   [м]", "Edit75", 348).edit;
  Edit76 = platform::MakeEditRow(Panel13, right, "", "Длина   [м]", "Edit76", 376).edit;
  // This text is also the starting value of the length: ShowPlacement reads it back, giving 0.8 m,
  // when the project holds no positive length.
  Edit76->setText("0.8");
  Edit76->setReadOnly(true);
  Button18 = platform::MakeButton(Panel13, "Button18", "Вычислить", 280, 460, 172, 28);
  Button15 = platform::MakeButton(Panel13, "Button15", "Закрыть", 280, 496, 172, 28);
}

void RoundSlotTab::BuildPlacementPage() {
  // Two short rows share a line: the left edit covers x 88 to 178, the right label starts at 208
  // and its edit covers 280 to 370. The wide rows put their edit at 280 as well, so it lines up
  // with the right column.
  const platform::RowLayout left{.labelX = 16, .editX = 88, .editWidth = 90};
  const platform::RowLayout right{.labelX = 208, .editX = 280, .editWidth = 90};
  const platform::RowLayout wide{.labelX = 16, .editX = 280, .editWidth = 90};
  auto heading = [this](const char* text, int y) { platform::MakeLabel(TabSheet11, text, 8, y); };
  auto row = [this](const platform::RowLayout& layout, const char* name, const char* label, int y) {
    return platform::MakeEditRow(TabSheet11, layout, "", label, name, y).edit;
  };
  heading("Расстояние от стены :", 8);
  Edit77 = row(left, "Edit77", "X1   [м]", 28);
  Edit78 = row(right, "Edit78", "X2   [м]", 28);
  Edit79 = row(left, "Edit79", "X3   [м]", 56);
  Edit80 = row(right, "Edit80", "X4   [м]", 56);
  Edit81 = row(wide, "Edit81", "Количество воздуховодов : nl", 92);
  Edit82 = row(wide, "Edit82", "Количество диффузоров : nb", 120);
  heading("Расстояние между воздуховодами :", 156);
  Edit83 = row(wide, "Edit83", "dl   [м]", 176);
  heading("Расстояние между диффузорами :", 212);
  Edit84 = row(wide, "Edit84", "db   [м]", 232);
  heading("Высота установки :", 268);
  Edit85 = row(wide, "Edit85", "H   [м]", 288);
  heading("Расход воздуха на 1 м диффузора :", 324);
  Edit86 = row(wide, "Edit86", "Vol   [л/с м]", 344);
  Edit86->setReadOnly(true);
  Button19 = platform::MakeButton(TabSheet11, "Button19", "Вид размещения", 16, 384, 234);
  platform::SetTabOrder(
      {Edit77, Edit78, Edit79, Edit80, Edit81, Edit82, Edit83, Edit84, Edit85, Edit86, Button19});
}

// The lambdas capture `this` and call the public handlers, so a handler behaves the same whether
// an event or other code calls it.
void RoundSlotTab::BindHandlers() {
  platform::BindChange(ComboBox10, [this] { ComboBox10Change(); });
  platform::BindChange(ComboBox11, [this] { ComboBox11Change(); });
  platform::BindExit(Edit75, [this] { Edit75Exit(); });
  platform::BindExit(Edit76, [this] { Edit76Exit(); });
  platform::BindClick(Button18, [this] { Button18Click(); });
  platform::BindClick(Button15, [this] { Button15Click(); });
  platform::BindExit(Edit77, [this] { Edit77Exit(); });
  platform::BindExit(Edit78, [this] { Edit78Exit(); });
  platform::BindExit(Edit79, [this] { Edit79Exit(); });
  platform::BindExit(Edit80, [this] { Edit80Exit(); });
  platform::BindExit(Edit81, [this] { Edit81Exit(); });
  platform::BindExit(Edit82, [this] { Edit82Exit(); });
  platform::BindExit(Edit83, [this] { Edit83Exit(); });
  platform::BindExit(Edit84, [this] { Edit84Exit(); });
  platform::BindExit(Edit85, [this] { Edit85Exit(); });
  platform::BindClick(Button19, [this] { Button19Click(); });
  // Entering and leaving the placement pages swaps Image5 between the legend and the product
  // picture; the two bindings belong together.
  platform::BindEnter(PageControl4, [this] { PageControl4Enter(); });
  platform::BindExit(PageControl4, [this] { PageControl4Exit(); });
}

// Restores the tab from the project: the shared block (the derivation goes on), the series
// with its sizes (only the one series has them) and picture, the mode, the placement; then the
// focus goes to the room temperature.
void RoundSlotTab::TabSheet10Show() {
  m_air->Show();
  const ProjectState& s = State();
  platform::SelectItem(ComboBox9, s.DuctDiffuser_Series);
  // With any other stored series the size list, its selection and the picture are left as they
  // are.
  if (s.DuctDiffuser_Series == 0) {
    platform::FillItems(ComboBox10, round_slot::RoundSlotSizeLabels());
    platform::SelectItem(ComboBox10, s.DuctDiffuser_SizeIndex);
    ShowProductPicture();
  }
  // The list is filled before the stored mode is selected, because an index can only select an
  // item that is already there.
  platform::FillItems(ComboBox11, round_slot::RoundSlotModeItems());
  platform::SelectItem(ComboBox11, s.DuctDiffuser_Mode);
  ShowPlacement();
  platform::MoveFocus(Edit69);
}

// A single duct or diffuser shows its spacing 0.00 (then the stored spacing, if any). The
// slotted length is shown, never typed: a project without one (a file written before it was
// given) takes the length the edit shows, as leaving the edit would store it, so that the
// flow per metre, the results and the page use the length on the screen.
void RoundSlotTab::ShowPlacement() {
  ProjectState& s = State();
  ShowPositive(Edit75, "%1.1f", s.DuctDiffuser_Diameter);
  if (s.DuctDiffuser_Length > 0) {
    platform::ShowNumber(Edit76, "%1.1f", s.DuctDiffuser_Length);
  } else {
    // This changes the project while the tab is only being shown: a length of 0 becomes the 0.8
    // set in BuildChoice, and the modified flag is not touched here.
    s.DuctDiffuser_Length = platform::ReadFloat(platform::EditText(Edit76));
  }
  ShowPositive(Edit77, "%1.2f", s.DuctDiffuser_X1);
  ShowPositive(Edit78, "%1.2f", s.DuctDiffuser_X2);
  ShowPositive(Edit79, "%1.2f", s.DuctDiffuser_X3);
  ShowPositive(Edit80, "%1.2f", s.DuctDiffuser_X4);
  if (s.DuctDiffuser_nl > 0) ShowCount(Edit81, s.DuctDiffuser_nl);
  if (s.DuctDiffuser_nb > 0) ShowCount(Edit82, s.DuctDiffuser_nb);
  // The 0.00 has to come before the stored spacing. With one duct and a stored spacing of 1.5 the
  // edit ends at 1.50; in the reverse order the zero would hide it.
  if (s.DuctDiffuser_nl == 1) platform::ShowNumber(Edit83, "%1.2f", 0);
  ShowPositive(Edit83, "%1.2f", s.DuctDiffuser_dl);
  if (s.DuctDiffuser_nb == 1) platform::ShowNumber(Edit84, "%1.2f", 0);
  ShowPositive(Edit84, "%1.2f", s.DuctDiffuser_db);
  ShowPositive(Edit85, "%1.1f", s.DuctDiffuser_MountHeight);
  ShowPositive(Edit86, "%1.1f", s.DuctDiffuser_FlowPerMetre);
}

// Used when the tab is shown and again when the placement pages are left, where it replaces the
// legend.
void RoundSlotTab::ShowProductPicture() {
  platform::ShowCentred(Image5, round_slot::kRoundSlotPictureFile, kImageWidth, kImageHeight);
}

// When no flow can be computed, the stored value and Edit86 both keep what they had. The air block
// calls this through its rules, and the count and spacing exits call it after a change.
void RoundSlotTab::UpdateFlowPerMetre() {
  ProjectState& s = State();
  if (const auto flow = round_slot::RoundSlotFlowPerMetre(s)) {
    s.DuctDiffuser_FlowPerMetre = *flow;
    platform::ShowNumber(Edit86, "%1.1f", s.DuctDiffuser_FlowPerMetre);
  }
}

// The rule needs both the mode and the size, so it runs after either box changes and takes the
// other value from the project. The resulting index is stored and selected, which keeps the box
// and the project on the same size.
void RoundSlotTab::ApplyEvenSlotRule() {
  ProjectState& s = State();
  s.DuctDiffuser_SizeIndex =
      round_slot::RoundSlotEvenSlotIndex(s.DuctDiffuser_Mode, s.DuctDiffuser_SizeIndex);
  platform::SelectItem(ComboBox10, s.DuctDiffuser_SizeIndex);
}

// The diameter is tested again only when one was typed.
void RoundSlotTab::ComboBox10Change() {
  // Stored first because ApplyEvenSlotRule reads the index from the project and may replace it;
  // the diameter test below then uses the size that was finally chosen.
  State().DuctDiffuser_SizeIndex = ComboBox10->currentIndex();
  ApplyEvenSlotRule();
  if (platform::IsBlank(platform::EditText(Edit75))) return;
  const ProjectState& s = State();
  // Edit75 only decides whether a test is due; the number tested is the stored diameter, not the
  // text in the edit.
  if (const auto refused =
          round_slot::RoundSlotDiameterMessage(s.DuctDiffuser_SizeIndex, s.DuctDiffuser_Diameter)) {
    platform::RefuseInput(Edit75, *refused);
  }
}

void RoundSlotTab::ComboBox11Change() {
  State().DuctDiffuser_Mode = ComboBox11->currentIndex();
  ApplyEvenSlotRule();
}

// Stored first, then tested: a diameter out of range stays stored.
void RoundSlotTab::Edit75Exit() {
  ProjectState& s = State();
  platform::ReadRequired(
      Edit75, s.DuctDiffuser_Diameter, "Определите диаметр воздуховода !",
      [&s](float diameter) {
        // The size index is read through `s` when the test runs, so the limits are those of the
        // size currently stored.
        return round_slot::RoundSlotDiameterMessage(s.DuctDiffuser_SizeIndex, diameter);
      },
      platform::RefusedValue::Stored);
}

// The edit is read-only, so leaving it stores the length that it shows.
void RoundSlotTab::Edit76Exit() {
  platform::ReadRequired(Edit76, State().DuctDiffuser_Length,
                         "Определите длину воздухораспределителя !");
}

void RoundSlotTab::Button18Click() {
  if (auto failed = round_slot::RoundSlotResultsCheck(State())) {
    platform::ShowFailedCheck(this, *failed);
    return;
  }
  // Reset after the check has passed and before the form opens, so an angle from an earlier look
  // at the results does not carry over.
  State().DuctDiffuser_Angle = 0;
  OpenDuctResults(window());
}

void RoundSlotTab::Button15Click() { window()->close(); }

// The wall distances: a distance below 0 (a diffuser outside the room) is refused with the
// edit's message and stays stored, so that "Вычислить" refuses it too.
// A start distance moves the end distance that follows from it (FollowStart).
void RoundSlotTab::Edit77Exit() {
  const char* message = "Определите расстояние от левой стены !";
  // The same text fills both message parameters, so an empty edit and a distance below 0 read
  // alike to the user. The end distance is derived again only when the read reports success.
  if (ReadWallDistance(Edit77, State().DuctDiffuser_X1, message, message, 0)) {
    FollowStart(DuctAxis());
  }
}

// An end distance is stored alone; unlike the start distance, it moves nothing else on the axis.
void RoundSlotTab::Edit78Exit() {
  const char* message = "Определите расстояние от правой стены !";
  ReadWallDistance(Edit78, State().DuctDiffuser_X2, message, message, 0);
}

void RoundSlotTab::Edit79Exit() {
  const char* message = "Задайте расстояние от нижней границы плана помещения !";
  if (ReadWallDistance(Edit79, State().DuctDiffuser_X3, message, message, 0)) {
    // This start distance lies on the width axis, so the diffusers follow it and not the ducts.
    FollowStart(DiffuserAxis());
  }
}

void RoundSlotTab::Edit80Exit() {
  const char* message = "Задайте расстояние от верхней границы плана помещения !";
  ReadWallDistance(Edit80, State().DuctDiffuser_X4, message, message, 0);
}

// Describes the ducts along the room's length. It is built anew for each exit because
// `countRefused` quotes the minimum spacing of the current project; a description kept from
// earlier could quote an outdated limit. Only the text of that check is taken, since CountEditExit
// already knows which edit to return to. `choice` is not set, so the plain spacing rule applies.
PlacementAxisEdits RoundSlotTab::DuctAxis() const {
  return PlacementAxisEdits{.start = Edit77,
                            .end = Edit78,
                            .count = Edit81,
                            .spacing = Edit83,
                            .countBlank = "Определите количество воздуховодов !",
                            .spacingBlank = "Введите расстояние между воздуховодами !",
                            .countRefused = round_slot::RoundSlotMinimumSpacingMessage(
                                                round_slot::RoundSlotMinimumSpacing(State()), "")
                                                .text,
                            .read = round_slot::RoundSlotLengthAxis,
                            .store = round_slot::StoreRoundSlotLengthAxis,
                            .extent = &ProjectState::Room_Length,
                            .oneQuestion = round_slot::kOneDuctQuestion};
}

// Describes the diffusers along the room's width, built anew for the same reason as DuctAxis.
// `oneQuestion` is left out, so the common question about a single diffuser is asked here.
PlacementAxisEdits RoundSlotTab::DiffuserAxis() const {
  return PlacementAxisEdits{
      .start = Edit79,
      .end = Edit80,
      .count = Edit82,
      .spacing = Edit84,
      .countBlank = "Определите количество диффузоров !",
      .spacingBlank = "Определите расстояние между диффузорами !",
      .countRefused = round_slot::RoundSlotDiffuserMinimumSpacingMessage(
                          round_slot::RoundSlotDiffuserMinimumSpacing(State()), "")
                          .text,
      .read = round_slot::RoundSlotWidthAxis,
      .store = round_slot::StoreRoundSlotWidthAxis,
      .extent = &ProjectState::Room_Width};
}

// Both count edits end with the flow per metre.
void RoundSlotTab::CountExit(const PlacementAxisEdits& edits, double least,
                             const platform::FailedCheck& tooClose) {
  // The refresh is passed in rather than called afterwards, so it runs as soon as the count is
  // stored and is skipped when the user cancels the one-terminal question.
  const std::optional<CountExitDone> done =
      CountEditExit(edits, least, [this] { UpdateFlowPerMetre(); });
  if (!done) return;
  // The remaining outcomes need nothing more: CountEditExit has already shown a single terminal,
  // and a count without terminals has no spacing to show. For TooClose the spacing is already
  // stored when the message appears.
  if (done->solved == terminal::TerminalCountSolved::Spaced) {
    platform::ShowNumber(edits.spacing, "%1.2f", done->axis.spacing);
  } else if (done->solved == terminal::TerminalCountSolved::TooClose) {
    platform::ShowFailedCheck(this, tooClose);
  }
}

// A count the typed spacing changed refreshes the flow per metre too, so that the results never
// use the flow of the old count.
void RoundSlotTab::SpacingExit(const PlacementAxisEdits& edits,
                               const platform::FailedCheck& refused) {
  const std::optional<terminal::TerminalSpacingSolved> solved = SpacingEditExit(edits);
  if (!solved) return;
  if (*solved == terminal::TerminalSpacingSolved::Refused) {
    platform::ShowFailedCheck(this, refused);
    return;
  }
  // This is also reached after a cancelled question; the project is unchanged then, and the flow
  // is simply computed again from the same values.
  UpdateFlowPerMetre();
}

void RoundSlotTab::Edit81Exit() {
  // The limit is computed once and used both for the test and in the message, so the number the
  // user reads is the one that was applied.
  const double least = round_slot::RoundSlotMinimumSpacing(State());
  CountExit(DuctAxis(), least, round_slot::RoundSlotMinimumSpacingMessage(least, "Edit81"));
}

void RoundSlotTab::Edit82Exit() {
  const double least = round_slot::RoundSlotDiffuserMinimumSpacing(State());
  CountExit(DiffuserAxis(), least,
            round_slot::RoundSlotDiffuserMinimumSpacingMessage(least, "Edit82"));
}

// The minimum spacing only supplies the text shown when the typed spacing gives no usable count;
// SpacingEditExit does not receive it as a limit.
void RoundSlotTab::Edit83Exit() {
  SpacingExit(DuctAxis(), round_slot::RoundSlotMinimumSpacingMessage(
                              round_slot::RoundSlotMinimumSpacing(State()), "Edit83"));
}

void RoundSlotTab::Edit84Exit() {
  SpacingExit(DiffuserAxis(), round_slot::RoundSlotDiffuserMinimumSpacingMessage(
                                  round_slot::RoundSlotDiffuserMinimumSpacing(State()), "Edit84"));
}

// A refused height stays stored, as the diameter does, so a later check of the project meets the
// number that the user typed.
void RoundSlotTab::Edit85Exit() {
  platform::ReadRequired(Edit85, State().DuctDiffuser_MountHeight, "Задайте высоту установки !",
                         round_slot::RoundSlotMountHeightMessage, platform::RefusedValue::Stored);
}

// The plan has a check of its own, separate from the one for the results, and opens only when that
// check returns no failure.
void RoundSlotTab::Button19Click() {
  if (auto failed = round_slot::RoundSlotPlanCheck(State())) {
    platform::ShowFailedCheck(this, *failed);
    return;
  }
  OpenDuctPlanView(window());
}

// The legend is drawn on a fresh picture of the box's size, whatever the picture was.
void RoundSlotTab::PageControl4Enter() {
  Image5->SetDrawing(
      [](platform::Canvas& c) { terminal::DrawLegendSketch(c, terminal::LegendKind::Ducts); });
}

// The legend has replaced the picture in the box, so the product picture is loaded again from its
// file.
void RoundSlotTab::PageControl4Exit() { ShowProductPicture(); }

}  // namespace mur5

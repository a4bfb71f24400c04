/*
 * Builds the main window and connects its controls to the shared project in State(). Leaving an
 * edit reads its text into State().Input, and the radio buttons and check boxes write their
 * options there too. Most calculating commands first pass through RunInputChecks, which hands the
 * texts and boxes to CheckSilencerInputs and stops the command on a failure; then they compute
 * into the state and open a modal window or show a message. The two candidate lists read their few
 * inputs separately. New, Open and closing ask MayReplaceProject first, since a value still being
 * typed has not yet reached the state.
 */
#include "silencer/forms/main_window.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/program_wording.h"
#include "platform/core/services.h"
#include "platform/qt/forms.h"
#include "platform/core/text.h"
#include "silencer/core/candidate_lists.h"
#include "silencer/core/input_rules.h"
#include "silencer/core/list_entry.h"
#include "silencer/core/output_commands.h"
#include "silencer/core/project_commands.h"
#include "silencer/core/project_file.h"
#include "silencer/core/result_commands.h"
#include "silencer/core/silencer_evaluation.h"
#include "silencer/core/silencer_search.h"
#include "silencer/core/silencer_state.h"
#include "silencer/core/wording.h"
#include "silencer/forms/candidate_dialogs.h"
#include "silencer/forms/de_graph_window.h"
#include "silencer/forms/geometry_window.h"
#include "silencer/forms/help_dialog.h"
#include "silencer/forms/length_settings_dialog.h"
#include "silencer/forms/list_window.h"
#include "silencer/forms/nr_graph_window.h"
#include "silencer/forms/octave_dialog.h"
#include "silencer/forms/print_preview_window.h"
#include "silencer/forms/project_data_dialog.h"
#include "silencer/forms/search_results_dialog.h"

namespace rq {
namespace {

// Set by the constructor and handed out by Form1(); it owns nothing and is null while no window
// exists.
TForm1* g_form1 = nullptr;

// Unscaled layout units. The constructor passes them through platform::Px for the window size,
// while the Make helpers receive raw numbers. Both columns end 12 units from the right edge: the
// logo at 593 + 166 = 759 and the command panel at 476 + 283 = 759.
constexpr int kClientWidth = 771;
constexpr int kClientHeight = 581;

// --- tool bar glyphs (42 × 42), drawn here rather than kept as files ---

enum class Glyph { New, Open, Save, ProjectData, Contents, About };

// Paints one glyph on a transparent 42 × 42 pixmap. All coordinates are fixed pixels within that
// square, so a different size needs new coordinates, not just a new pixmap size.
QIcon ToolGlyph(Glyph kind) {
  QPixmap glyph(42, 42);
  glyph.fill(Qt::transparent);
  QPainter p(&glyph);
  p.setRenderHint(QPainter::Antialiasing);
  const QPen outline(QColor(64, 64, 64), 2);
  const QColor maroon(128, 0, 0);
  // The sheet with its folded corner, shared by New and ProjectData. It leaves the outline pen and
  // white brush set on the painter, so a caller that draws more on the sheet must choose its own
  // pen afterwards.
  auto page = [&] {
    QPainterPath sheet;
    sheet.moveTo(10, 4);
    sheet.lineTo(26, 4);
    sheet.lineTo(33, 11);
    sheet.lineTo(33, 38);
    sheet.lineTo(10, 38);
    sheet.closeSubpath();
    p.setPen(outline);
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    p.drawPolyline(QPolygon({QPoint(26, 4), QPoint(26, 11), QPoint(33, 11)}));
  };
  switch (kind) {
    case Glyph::New:
      page();
      break;
    case Glyph::Open:
      p.setPen(outline);
      p.setBrush(QColor(240, 208, 96));
      p.drawPolygon(QPolygon({QPoint(4, 12), QPoint(15, 12), QPoint(18, 16), QPoint(36, 16),
                              QPoint(36, 34), QPoint(4, 34)}));
      p.setBrush(QColor(250, 228, 140));
      p.drawPolygon(QPolygon({QPoint(4, 34), QPoint(10, 21), QPoint(40, 21), QPoint(36, 34)}));
      break;
    case Glyph::Save:
      p.setPen(outline);
      p.setBrush(QColor(64, 96, 160));
      p.drawRect(6, 6, 30, 30);
      p.setBrush(Qt::white);
      p.drawRect(12, 6, 18, 11);
      p.setBrush(QColor(192, 192, 192));
      p.drawRect(11, 24, 20, 12);
      break;
    case Glyph::ProjectData:
      page();
      p.setPen(QPen(maroon, 2));
      // Four text lines, at y = 17, 22, 27 and 32, all inside the sheet, which ends at y = 38.
      for (int y = 17; y <= 32; y += 5) p.drawLine(14, y, 29, y);
      break;
    case Glyph::Contents:
    // Both round glyphs share the drawing and differ only in the character in the circle.
    case Glyph::About: {
      p.setPen(QPen(maroon, 2));
      p.setBrush(Qt::white);
      p.drawEllipse(5, 5, 32, 32);
      QFont font("Liberation Serif");
      font.setPixelSize(24);
      font.setBold(true);
      p.setFont(font);
      p.drawText(QRect(5, 5, 32, 32), Qt::AlignCenter, kind == Glyph::Contents ? "?" : "i");
      break;
    }
  }
  return QIcon(glyph);
}

}  // namespace

TForm1* Form1() { return g_form1; }

// The order matters: the client widget must be central before the Build methods, which parent
// their controls to centralWidget(). BindInputExits needs the edits that BuildInputs creates, and
// the final size needs the finished menu bar.
TForm1::TForm1(QWidget* parent) : platform::LegacyMainWindow(parent) {
  g_form1 = this;
  setObjectName("TForm1");
  setFont(platform::LegacyFont("MS Sans Serif", 13));
  setWindowTitle("Tarvo RQ");
  // No maximize button is requested, in keeping with the fixed size set below.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  // Once keeps FormShow from running again when the window is shown later; it starts a new
  // project, so a second run would replace the one being worked on.
  Hooks().BindShow(platform::ShowPolicy::Once, [this] { FormShow(); });
  Hooks().BindCloseQuery([this] { return FormCloseQuery(); });

  auto* client = new QWidget(this);
  client->setObjectName("Client");
  setCentralWidget(client);

  BuildToolBar();
  BuildInputs();
  BuildCommandPanel();
  BuildMenu();
  BindInputExits();

  // The client area is 771 × 581 below the menu bar; the border is fixed.
  setFixedSize(platform::Px(kClientWidth),
               platform::Px(kClientHeight) + menuBar()->sizeHint().height());
  platform::CenterOnScreen(this);
}

TForm1::~TForm1() {
  // Clears the pointer only if it still means this window. If a second TForm1 had been created in
  // the meantime, Form1() would keep returning that one.
  if (g_form1 == this) g_form1 = nullptr;
}

// Creates the six tool buttons from a table. Each row holds the address of the member that
// receives the button, and the handler it shares with the matching menu entry.
void TForm1::BuildToolBar() {
  Panel1 = platform::MakePanel(centralWidget(), "Panel1", 0, 0, kClientWidth, 54,
                               platform::PanelBevel::Styled);

  struct Tool {
    QToolButton** button;
    const char* name;
    const char* hint;
    Glyph glyph;
    int x;
    void (TForm1::*handler)();
  };
  // The buttons are 48 wide, so x = 6, 54 and 102 stand edge to edge; the next starts at 162
  // instead of 150, a gap of 12 that separates the groups. The same gap comes before 222.
  const Tool tools[] = {
      {&SpeedButton1, "SpeedButton1", "New", Glyph::New, 6, &TForm1::New1Click},
      {&SpeedButton2, "SpeedButton2", "Open", Glyph::Open, 54, &TForm1::Open1Click},
      {&SpeedButton3, "SpeedButton3", "Save", Glyph::Save, 102, &TForm1::Save1Click},
      {&SpeedButton4, "SpeedButton4", "Project data", Glyph::ProjectData, 162,
       &TForm1::Projectdata1Click},
      {&SpeedButton5, "SpeedButton5", "Contents", Glyph::Contents, 222, &TForm1::Contents1Click},
      {&SpeedButton6, "SpeedButton6", "About", Glyph::About, 270, &TForm1::AboutTarvoRQ1Click},
  };
  for (const Tool& tool : tools) {
    auto* button = new QToolButton(Panel1);
    button->setObjectName(tool.name);
    button->setToolTip(tool.hint);
    // A click on a tool button leaves the focus in the edit, so the edit's exit does not run. That
    // is why saving calls TakeTypedInput and why New and Open look at TypingPending.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    button->setIcon(ToolGlyph(tool.glyph));
    button->setIconSize(QSize(platform::Px(42), platform::Px(42)));
    platform::SetLegacyGeometry(button, tool.x, 3, 48, 48);
    // The member pointer is copied into the closure, because the table is local and gone by the
    // time a click arrives.
    platform::BindClick(button, [this, handler = tool.handler] { (this->*handler)(); });
    *tool.button = button;
  }
}

// Lays out the left column: series, eleven edit rows and the option boxes. The object names given
// here are also lookup keys: ShowRefusal finds the edit to empty by its name.
void TForm1::BuildInputs() {
  QWidget* client = centralWidget();

  GroupBox1 = platform::MakeGroupBox(client, "GroupBox1", "Silencer type", 12, 62, 300, 60);
  RadioButton1 = platform::MakeRadio(GroupBox1, "RadioButton1", "RQ-2", 16, 26, 110);
  // Checked before the click handlers are bound, so building the window writes nothing to the
  // project state.
  RadioButton1->setChecked(true);
  RadioButton2 = platform::MakeRadio(GroupBox1, "RadioButton2", "RQ-3", 150, 26, 110);
  platform::BindClick(RadioButton1, [this] { RadioButton1Click(); });
  platform::BindClick(RadioButton2, [this] { RadioButton2Click(); });

  struct Row {
    QLabel** label;
    QLineEdit** edit;
    const char* labelName;
    const char* editName;
    const char* caption;
  };
  const Row rows[] = {
      {&Label1, &Edit1, "Label1", "Edit1", "Thickness of the splitter - d [mm]"},
      {&Label2, &Edit2, "Label2", "Edit2", "Width of the silencer - B [mm]"},
      {&Label3, &Edit3, "Label3", "Edit3", "Height of the silencer - H [mm]"},
      {&Label4, &Edit4, "Label4", "Edit4", "Length of the silencer - L [mm]"},
      {&Label5, &Edit5, "Label5", "Edit5", "Number of splitters - n [ ]"},
      {&Label6, &Edit6, "Label6", "Edit6", "Distance between the splitters - s [mm]"},
      {&Label7, &Edit7, "Label7", "Edit7", "Air volume flow rate - V [m3/h]"},
      {&Label8, &Edit8, "Label8", "Edit8", "Maximum air velocity - vsmax [m/s]"},
      {&Label9, &Edit9, "Label9", "Edit9", "Maximum pressure drop - dpmax [Pa]"},
      {&Label10, &Edit10, "Label10", "Edit10", "A-weighted sound power level - LWA [dB(A)]"},
      {&Label11, &Edit11, "Label11", "Edit11", "Requested attenuation - De250 [dB]"},
  };
  const platform::RowLayout layout{.labelX = 12, .labelWidth = 340, .editX = 356, .editWidth = 100};
  // Rows are 30 apart, so Edit1 sits at y = 134 and Edit11 at 134 + 10 × 30 = 434, above the group
  // box at 468. A further row at 464 would run into that box.
  int y = 134;
  for (const Row& row : rows) {
    const platform::EditRow made =
        platform::MakeEditRow(client, layout, row.labelName, row.caption, row.editName, y);
    *row.label = made.label;
    *row.edit = made.edit;
    y += 30;
  }

  GroupBox2 = platform::MakeGroupBox(client, "GroupBox2", "Additional requests", 12, 468, 444, 104);
  struct Box {
    QCheckBox** box;
    const char* name;
    const char* caption;
    void (TForm1::*handler)();
  };
  const Box boxes[] = {
      {&CheckBox1, "CheckBox1", "Installation of perforated galvanised sheet",
       &TForm1::CheckBox1Click},
      {&CheckBox2, "CheckBox2", "Installation of polyethylene foil and protection screen",
       &TForm1::CheckBox2Click},
      {&CheckBox3, "CheckBox3", "Installation of splitter guide rails at inlet and outlet",
       &TForm1::CheckBox3Click},
  };
  // The boxes sit at y = 24, 50 and 76 within the group box.
  int boxY = 24;
  for (const Box& b : boxes) {
    QCheckBox* box = platform::MakeCheckBox(GroupBox2, b.name, b.caption, 14, boxY, 420);
    // The handler runs whenever the state changes, by the user or by a command.
    platform::BindClick(box, [this, handler = b.handler] { (this->*handler)(); });
    *b.box = box;
    boxY += 26;
  }

  Image1 = platform::MakePictureLabel(client, "Image1", 593, 62, 166, 60);
  Image1->setToolTip("Sorvel");
}

// Creates the buttons in a grid of two columns, then binds their clicks in a second pass. Button14
// has no click method of its own and shares Exit1Click with the menu.
void TForm1::BuildCommandPanel() {
  Panel2 = platform::MakePanel(centralWidget(), "Panel2", 476, 134, 283, 438,
                               platform::PanelBevel::Styled);

  struct Command {
    QPushButton** button;
    const char* name;
    const char* caption;
    int column;
    int row;
  };
  // Pairs of related commands side by side: inputs, candidate lists, length and De 250, the
  // search, the output windows, the list, and last the end of the program.
  const Command commands[] = {
      {&Button1, "Button1", "De Data", 0, 0},
      {&Button2, "Button2", "Fan", 1, 0},
      {&Button3, "Button3", "s", 0, 1},
      {&Button4, "Button4", "B", 1, 1},
      {&Button5, "Button5", "L min", 0, 2},
      {&Button7, "Button7", "De 250", 1, 2},
      {&Button6, "Button6", "Calculate", 0, 3},
      {&Button8, "Button8", "De Graph", 0, 4},
      {&Button9, "Button9", "Nr Graph", 1, 4},
      {&Button10, "Button10", "Geometry", 0, 5},
      {&Button11, "Button11", "Print Preview", 1, 5},
      {&Button12, "Button12", "Save", 0, 6},
      {&Button13, "Button13", "List", 1, 6},
      {&Button14, "Button14", "Close", 1, 7},
  };
  // Columns start at x = 12 and 12 + 135 = 147; the second ends at 147 + 124 = 271, leaving the
  // same margin of 12 in the panel's 283. The last row, 7, starts at y = 14 + 7 × 52 = 378.
  for (const Command& c : commands) {
    *c.button = platform::MakeButton(Panel2, c.name, c.caption, 12 + c.column * 135,
                                     14 + c.row * 52, 124, 32);
  }
  // This table copies the button pointers themselves, not their addresses, so it must stay after
  // the loop that fills the members; before it, every entry would hold null.
  const std::pair<QPushButton*, void (TForm1::*)()> clicks[] = {
      {Button1, &TForm1::Button1Click},   {Button2, &TForm1::Button2Click},
      {Button3, &TForm1::Button3Click},   {Button4, &TForm1::Button4Click},
      {Button5, &TForm1::Button5Click},   {Button6, &TForm1::Button6Click},
      {Button7, &TForm1::Button7Click},   {Button8, &TForm1::Button8Click},
      {Button9, &TForm1::Button9Click},   {Button10, &TForm1::Button10Click},
      {Button11, &TForm1::Button11Click}, {Button12, &TForm1::Button12Click},
      {Button13, &TForm1::Button13Click}, {Button14, &TForm1::Exit1Click},
  };
  for (const auto& [button, handler] : clicks) {
    platform::BindClick(button, [this, handler] { (this->*handler)(); });
  }
}

// Pairs each edit with its exit handler by position. The table must keep the order of Edits(),
// otherwise an edit's exit would read a different edit's text.
void TForm1::BindInputExits() {
  void (TForm1::*const exits[])() = {&TForm1::Edit1Exit,  &TForm1::Edit2Exit, &TForm1::Edit3Exit,
                                     &TForm1::Edit4Exit,  &TForm1::Edit5Exit, &TForm1::Edit6Exit,
                                     &TForm1::Edit7Exit,  &TForm1::Edit8Exit, &TForm1::Edit9Exit,
                                     &TForm1::Edit10Exit, &TForm1::Edit11Exit};
  const auto edits = Edits();
  for (size_t i = 0; i < edits.size(); ++i) {
    // Once left, an edit's text is taken: only typing after that is pending (TypingPending).
    platform::BindExit(edits[i], [this, edit = edits[i], handler = exits[i]] {
      (this->*handler)();
      edit->setModified(false);
    });
  }
}

void TForm1::BuildMenu() {
  // Takes the action by reference so that the member itself is assigned, and binds the entry to a
  // method of this window.
  auto add = [this](QMenu* menu, QAction*& action, const char* name, const char* text,
                    void (TForm1::*handler)()) {
    action = platform::AddMenuAction(menu, name, text, [this, handler] { (this->*handler)(); });
  };
  menuBar()->setObjectName("MainMenu1");
  QMenu* file = platform::AddMenu(menuBar(), "File1", "File");
  add(file, New1, "New1", "&New", &TForm1::New1Click);
  add(file, Open1, "Open1", "&Open...", &TForm1::Open1Click);
  add(file, Save1, "Save1", "&Save", &TForm1::Save1Click);
  add(file, SaveAs1, "SaveAs1", "Save &As...", &TForm1::SaveAs1Click);
  add(file, Exit1, "Exit1", "&Exit", &TForm1::Exit1Click);
  QMenu* project = platform::AddMenu(menuBar(), "Project1", "Project");
  add(project, Projectdata1, "Projectdata1", "&Project Data", &TForm1::Projectdata1Click);
  QMenu* settings = platform::AddMenu(menuBar(), "Settings1", "Settings");
  add(settings, LengthSettings1, "LengthSettings1", "&Length Settings",
      &TForm1::LengthSettings1Click);
  QMenu* help = platform::AddMenu(menuBar(), "Help1", "Help");
  add(help, Contents1, "Contents1", "&Contents", &TForm1::Contents1Click);
  add(help, AboutTarvoRQ1, "AboutTarvoRQ1", "&About Tarvo RQ", &TForm1::AboutTarvoRQ1Click);
}

// This order is relied on wherever edits are matched by index: the exit handlers, the texts given
// to the check block and the texts of an opened project.
std::array<QLineEdit*, 11> TForm1::Edits() const {
  return {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11};
}

// The title is derived from the project header, so this has to follow whatever may change the
// header, such as New, Open and a save.
void TForm1::ShowTitle() { setWindowTitle(platform::ToQt(WindowTitle(State().Header))); }

// The project is reset before the title is built from its header.
void TForm1::FormShow() {
  NewProjectCommand(State());
  ShowTitle();
  platform::MoveFocus(RadioButton1);
  platform::ShowProgramLogo(Image1);
}

// Runs for every way of closing that goes through the close query, including Exit1Click and the
// Close button; false keeps the window open.
bool TForm1::FormCloseQuery() { return MayReplaceProject(); }

// MayDropProject receives both the fact that typing is pending and a callback to take it, so the
// typed value need not be stored before the user's answer is known.
bool TForm1::MayReplaceProject() {
  const bool may =
      MayDropProject(State(), TypedValue{TypingPending(), [this] { return TakeTypedInput(); }});
  ShowTitle();  // a Save on the way may have named the file
  return may;
}

// Needs only the focused edit, as every other edit has already run its exit. isModified is Qt's
// flag for user edits: setText resets it, so a text put there by a command does not count as
// typing.
bool TForm1::TypingPending() const {
  const auto edits = Edits();
  // focusWidget() gives this window's own focus child, which Qt remembers even while the window is
  // not active.
  const auto focused = std::find(edits.begin(), edits.end(), focusWidget());
  return focused != edits.end() && (*focused)->isModified();
}

// Moving the focus away makes the edit's exit handler run, so the value passes the same checks as
// when the user leaves it. With nothing pending the focus stays where it is.
bool TForm1::TakeTypedInput() {
  if (!TypingPending()) return true;
  return platform::MoveFocus(State().Input.Silencer_Series == 0 ? RadioButton1 : RadioButton2);
}

void TForm1::RadioButton1Click() { State().Input.Silencer_Series = 0; }

void TForm1::RadioButton2Click() { State().Input.Silencer_Series = 1; }

// Also runs when ShowPerforatedSheet, New or Open changes the box, so such a change is written
// back to the state as 0 or 1.
void TForm1::CheckBox1Click() {
  State().Input.Option_PerforatedSheet = CheckBox1->isChecked() ? 1 : 0;
}

void TForm1::CheckBox2Click() {
  // The foil always comes with its protection screen.
  const int on = CheckBox2->isChecked() ? 1 : 0;
  State().Input.Option_Foil = on;
  State().Input.Option_Screen = on;
}

void TForm1::CheckBox3Click() { State().Input.Option_GuideRails = CheckBox3->isChecked() ? 1 : 0; }

namespace {

// An edit that may be left empty (its value is then 0), held to `rule` when it holds text.
void LeaveOptional(QLineEdit* edit, float& field, const platform::ValueRule& rule = {}) {
  const std::string text = platform::EditText(edit);
  if (platform::IsBlank(text)) {
    field = 0;
    return;
  }
  field = platform::ReadFloat(text);
  // Without a rule, any number read is accepted.
  if (!rule) return;
  if (const std::optional<std::string> refusal = rule(field)) platform::RefuseInput(edit, *refusal);
}

// An edit without a range: any finite number. A number too large for a float is refused and
// the emptied edit's 0 stored, so that no infinity reaches the results or the data sheet.
void LeaveFinite(QLineEdit* edit, float& field, const char* what) {
  LeaveOptional(edit, field, [what](float value) { return FiniteRefusal(value, what); });
  // LeaveOptional has already stored the number it refused. A text like 1e39 lies above the
  // largest float, about 3.4e38, so what was stored may not be finite and is replaced here.
  if (!std::isfinite(field)) field = 0;
}

}  // namespace

// The thickness must be given, unlike the optional inputs. It is stored first because the width,
// height, distance and air flow rules all read it from the state.
void TForm1::Edit1Exit() {
  platform::ReadRequired(Edit1, State().Input.Splitter_Thickness, EnterThicknessMessage(),
                         ThicknessRefusal, platform::RefusedValue::Stored);
}

// The width is judged against the thickness stored at this moment, so the rule reads it through
// the reference when it runs, not from a copy.
void TForm1::Edit2Exit() {
  SilencerInput& in = State().Input;
  LeaveOptional(Edit2, in.Silencer_Width,
                [&in](float B) { return WidthRefusal(in.Splitter_Thickness, B); });
}

void TForm1::Edit3Exit() {
  SilencerInput& in = State().Input;
  LeaveOptional(Edit3, in.Silencer_Height,
                [&in](float H) { return HeightRefusal(in.Splitter_Thickness, H); });
}

void TForm1::Edit4Exit() { LeaveOptional(Edit4, State().Input.Silencer_Length, LengthRefusal); }

// The count is tied to the distance: LeaveSplitterCount works on the whole input and may return a
// new text for Edit6 as well as a message for Edit5.
void TForm1::Edit5Exit() {
  SilencerInput& in = State().Input;
  const std::string text = platform::EditText(Edit5);
  if (platform::IsBlank(text)) {
    in.Splitter_Count = 0;
    return;
  }
  const SplitterCountExit exit = LeaveSplitterCount(in, text);
  // The distance is shown even when the count is then refused; clearDistance, looked at only with
  // a message, comes later and so wins over this text.
  if (exit.distanceText) Edit6->setText(platform::ToQt(*exit.distanceText));
  if (!exit.message) return;
  if (exit.clearDistance) Edit6->clear();
  platform::RefuseInput(Edit5, *exit.message);
}

void TForm1::Edit6Exit() {
  SilencerInput& in = State().Input;
  LeaveOptional(Edit6, in.Splitter_Distance,
                [&in](float s) { return DistanceRefusal(in.Splitter_Thickness, s); });
}

// Required like the thickness, and both the prompt and the refusal depend on that thickness.
void TForm1::Edit7Exit() {
  SilencerInput& in = State().Input;
  platform::ReadRequired(
      Edit7, in.Silencer_AirFlow, EnterAirFlowMessage(in.Splitter_Thickness),
      [&in](float V) { return AirFlowRefusal(in.Splitter_Thickness, V); },
      platform::RefusedValue::Stored);
}

void TForm1::Edit8Exit() {
  LeaveFinite(Edit8, State().Input.Silencer_MaxVelocity, kMaxVelocityName);
}

void TForm1::Edit9Exit() {
  LeaveFinite(Edit9, State().Input.Silencer_MaxPressureDrop, kMaxPressureDropName);
}

void TForm1::Edit10Exit() {
  LeaveFinite(Edit10, State().Input.Silencer_MaxSoundPower, kSoundPowerName);
}

// The one value requested here goes to element 2 of the attenuation array; the other elements are
// left alone.
void TForm1::Edit11Exit() {
  LeaveFinite(Edit11, State().Input.Silencer_RequiredAttenuation[2], kDe250Name);
}

// Collects the texts and boxes as shown, not as last stored, and lets the check block judge them
// for the given command. The caller must stop on false; after true, the outcome is still needed by
// ShowPressureDropWarning.
bool TForm1::RunInputChecks(CheckVariant variant, InputCheckOutcome& outcome) {
  SilencerControls controls;
  const auto edits = Edits();
  for (size_t i = 0; i < edits.size(); ++i) controls.edits[i] = platform::EditText(edits[i]);
  controls.perforatedSheet = CheckBox1->isChecked();
  controls.foil = CheckBox2->isChecked();
  controls.guideRails = CheckBox3->isChecked();
  outcome = CheckSilencerInputs(State(), controls, variant);
  // Written before the failure test, so Edit9 shows the text even if the command is then stopped.
  if (outcome.pressureDropText) Edit9->setText(platform::ToQt(*outcome.pressureDropText));
  if (outcome.failed) {
    ShowCheckFailure(outcome);
    return false;
  }
  // A warning is only shown; the command goes on.
  if (outcome.warning) platform::ShowFailedCheck(this, *outcome.warning);
  return true;
}

// Either offers to reset the geometry or shows a plain refusal. The command remains stopped in
// both cases, even after the user agrees to the reset.
void TForm1::ShowCheckFailure(const InputCheckOutcome& outcome) {
  const platform::FailedCheck& failed = *outcome.failed;
  if (outcome.offerGeometryReset) {
    const platform::MsgAnswer answer = platform::ShowMessage(
        failed.text, failed.caption, failed.icon, platform::MsgButtons::OkCancel);
    if (answer != platform::MsgAnswer::Ok) return;
    // Clearing an edit from code does not run its exit, so ClearGeometry has to reset the state
    // separately. The thickness in Edit1 is kept.
    for (QLineEdit* edit : {Edit2, Edit3, Edit4, Edit5, Edit6}) edit->clear();
    ClearGeometry(State().Input);
    return;
  }
  ShowRefusal(failed, outcome.clearFailedEdit);
}

void TForm1::ShowRefusal(const platform::FailedCheck& failed, bool clearEdit) {
  platform::ShowFailedCheck(this, failed);
  if (!clearEdit) return;
  // The failure names its edit by object name; if no line edit has that name, nothing is emptied.
  if (auto* edit = findChild<QLineEdit*>(platform::ToQt(failed.focus))) edit->clear();
}

// Reads the computed results, so it must come after the calculation of the command that calls it.
void TForm1::ShowPressureDropWarning(const InputCheckOutcome& checked) {
  const SilencerState& state = State();
  if (auto warning =
          PressureDropWarning(state.Input, state.Result, checked.pressureDropLimitGiven)) {
    platform::ShowFailedCheck(this, *warning);
  }
}

// If this changes the box, CheckBox1Click runs and writes the same on or off choice back, so the
// state and the box stay in agreement.
void TForm1::ShowPerforatedSheet() {
  CheckBox1->setChecked(State().Input.Option_PerforatedSheet != 0);
}

// The dialog lives on the stack and exec() blocks until it closes, so it is destroyed on return.
// The other dialogs and output windows opened here follow the same pattern.
void TForm1::Button1Click() {
  TForm3 spectrum(this);
  spectrum.exec();
}

void TForm1::Button2Click() {
  TForm4 spectrum(this);
  spectrum.exec();
}

// Searches for the shortest length, then asks before taking it. Cancel returns before this method
// changes Edit4 or the stored length.
void TForm1::Button5Click() {
  InputCheckOutcome checked;
  if (!RunInputChecks(CheckVariant::MinimalLength, checked)) return;
  SilencerState& state = State();
  float length = 0;
  switch (MinimalLengthSearch(state, length)) {
    case LengthSearchStatus::StepRefused:
      platform::ShowFailedCheck(this, LengthStepRefused());
      return;
    case LengthSearchStatus::NotFound:
      platform::ShowFailedCheck(this, NoLengthFound());
      return;
    case LengthSearchStatus::Found:
      break;
  }
  const platform::MsgAnswer answer =
      platform::ShowMessage(MinimalLengthMessage(state, length), kMinimalLengthCaption,
                            platform::MsgIcon::Information, platform::MsgButtons::OkCancel);
  if (answer != platform::MsgAnswer::Ok) return;
  // The edit shows one decimal while the state keeps the full value: 1234.56 appears as 1234.6.
  // Leaving Edit4 later reads its text again and stores the rounded number.
  platform::ShowNumber(Edit4, "%1.1f", length);
  state.Input.Silencer_Length = length;
  ShowPerforatedSheet();
}

// The results are computed first, since both the pressure-drop warning and the comparison with the
// requested attenuation read them. A shortfall ends the command with a warning instead of the
// result message.
void TForm1::Button7Click() {
  InputCheckOutcome checked;
  if (!RunInputChecks(CheckVariant::Full, checked)) return;
  SilencerState& state = State();
  De250Results(state);
  ShowPressureDropWarning(checked);
  if (!De250Reached(state)) {
    platform::ShowMessage(De250ShortfallMessage(state), kDe250Caption, platform::MsgIcon::Warning);
    return;
  }
  platform::ShowMessage(De250Message(state), kDe250Caption, platform::MsgIcon::Information);
  ShowPerforatedSheet();
}

// Checks only the thickness and width texts instead of running the full check block. The splitter
// count comes from the state, as Edit5's exit last left it.
void TForm1::Button3Click() {
  SilencerState& state = State();
  const CandidateInputs read =
      ReadGapListInputs(state.Input, platform::EditText(Edit1), platform::EditText(Edit2));
  if (read.failed) {
    ShowRefusal(*read.failed, read.clearEdit);
    return;
  }
  // A reference, so the list is built from the values that ReadGapListInputs has just put into the
  // input.
  const SilencerInput& in = state.Input;
  BuildGapList(state.Candidates, in.Splitter_Thickness, in.Silencer_Width, in.Splitter_Count);
  // Here an empty list is reported and no dialog opens, unlike the width list in Button4Click.
  if (state.Candidates.Candidate_Count == 0) {
    platform::ShowFailedCheck(this, NoGapFound());
    return;
  }
  TForm6 gaps(this);
  gaps.exec();
}

// Like Button3Click, but the distance from Edit6 is read as well, because the widths are built
// from thickness, distance and count.
void TForm1::Button4Click() {
  SilencerState& state = State();
  const CandidateInputs read = ReadWidthListInputs(
      state.Input, platform::EditText(Edit1), platform::EditText(Edit6), platform::EditText(Edit2));
  if (read.failed) {
    ShowRefusal(*read.failed, read.clearEdit);
    return;
  }
  const SilencerInput& in = state.Input;
  BuildWidthList(state.Candidates, in.Splitter_Thickness, in.Splitter_Distance, in.Splitter_Count);
  // Also with no row: the dialog then only closes.
  TForm7 widths(this);
  widths.exec();
}

// Separates a search that failed with an error from one that ran but found nothing; each has its
// own message, and the results dialog opens only with at least one solution.
void TForm1::Button6Click() {
  InputCheckOutcome checked;
  if (!RunInputChecks(CheckVariant::Search, checked)) return;
  SilencerState& state = State();
  if (auto searched = SearchSilencers(state); !searched) {
    platform::ShowFailedCheck(this, ErrorMessage(searched.error()));
    return;
  }
  if (state.Solutions.Solution_Count == 0) {
    platform::ShowFailedCheck(this, NoSolutionFound());
    return;
  }
  TForm5 results(this);
  results.exec();
}

// The results are computed before the warning that judges them, and the box is refreshed last. An
// exceeded pressure drop only warns: the method still returns true and the window opens.
bool TForm1::PrepareOutput(OutputResults results) {
  InputCheckOutcome checked;
  if (!RunInputChecks(CheckVariant::Full, checked)) return false;
  ComputeOutputResults(State(), results);
  ShowPressureDropWarning(checked);
  ShowPerforatedSheet();
  return true;
}

void TForm1::Button8Click() {
  if (!PrepareOutput(OutputResults::Attenuation)) return;
  TForm9 graph(this);
  graph.exec();
}

// The flow noise question is drawn from the state, so it comes after PrepareOutput. Cancel opens
// no window, but the computed results stay in the state.
void TForm1::Button9Click() {
  if (!PrepareOutput(OutputResults::AllResults)) return;
  if (const std::optional<std::string> question = FlowNoiseQuestion(State())) {
    const platform::MsgAnswer answer = platform::ShowMessage(
        *question, kFlowNoiseCaption, platform::MsgIcon::Warning, platform::MsgButtons::OkCancel);
    if (answer != platform::MsgAnswer::Ok) return;
  }
  TForm10 graph(this);
  graph.exec();
}

// Runs its own variant of the checks and computes no results before opening the window.
void TForm1::Button10Click() {
  InputCheckOutcome checked;
  if (!RunInputChecks(CheckVariant::Geometry, checked)) return;
  TForm11 geometry(this);
  geometry.exec();
}

void TForm1::Button11Click() {
  if (!PrepareOutput(OutputResults::AllResults)) return;
  TForm12 preview(this);
  preview.exec();
}

// Appends one line for the current silencer to the list file and leaves the project file alone.
// Success shows no message; only a failed write is reported.
void TForm1::Button12Click() {
  InputCheckOutcome checked;
  if (!RunInputChecks(CheckVariant::ListEntry, checked)) return;
  SilencerState& state = State();
  ComputeListEntryResults(state);
  if (auto appended = AppendListEntry(kListFileName, ListEntryLine(state)); !appended) {
    platform::ShowFailedCheck(this, ErrorMessage(appended.error()));
  }
}

void TForm1::Button13Click() {
  TForm13 list(this);
  list.exec();
}

// The state is reset first, then the controls are brought in line with it. A box that was checked
// runs its handler when cleared, which writes 0 to a state that already starts anew.
void TForm1::New1Click() {
  if (!MayReplaceProject()) return;
  NewProjectCommand(State());
  ShowTitle();
  for (QLineEdit* edit : Edits()) edit->clear();
  CheckBox1->setChecked(false);
  CheckBox2->setChecked(false);
  CheckBox3->setChecked(false);
  RadioButton1->setChecked(true);
  platform::MoveFocus(RadioButton1);
  // The project as New leaves it, the exit of an emptied edit run; the texts typed into the
  // project data dialog are a change.
  MarkProjectSaved(State());
  TForm2 projectData(this);
  projectData.exec();
}

// Nothing on screen changes if the user keeps the old project or OpenProjectCommand returns false;
// the controls are filled only after the state holds the opened project.
void TForm1::Open1Click() {
  if (!MayReplaceProject()) return;
  if (!OpenProjectCommand(State())) return;
  ShowTitle();
  const SilencerInput& in = State().Input;
  QRadioButton* series = in.Silencer_Series == 0 ? RadioButton1 : RadioButton2;
  series->setChecked(true);

  const auto texts = OpenedEditTexts(in);
  const auto edits = Edits();
  for (size_t i = 0; i < edits.size(); ++i) {
    // Only entries that hold a text overwrite their edit. setText also resets the modified flag,
    // so a loaded value is not taken for pending typing.
    if (texts[i]) edits[i]->setText(platform::ToQt(*texts[i]));
  }
  // Read the flags first: a box that changes state runs its handler, which writes the state.
  const bool sheet = in.Option_PerforatedSheet != 0;
  const bool foil = in.Option_Foil != 0;
  const bool rails = in.Option_GuideRails != 0;
  CheckBox1->setChecked(sheet);
  CheckBox2->setChecked(foil);
  CheckBox3->setChecked(rails);
  platform::MoveFocus(series);
  // The project as Open leaves it: the foil box also sets the screen, and the exit of the edit
  // left has run.
  MarkProjectSaved(State());
}

// Evaluated from left to right: a typed value that is refused stops the save before anything is
// written, and the title is refreshed only after a successful save.
void TForm1::Save1Click() {
  if (TakeTypedInput() && SaveProjectCommand(State())) ShowTitle();
}

void TForm1::SaveAs1Click() {
  if (TakeTypedInput() && SaveProjectAsCommand(State())) ShowTitle();
}

// Goes through close() so that the close query, and with it the question about unsaved changes,
// runs in one place for the menu entry and the Close button alike.
void TForm1::Exit1Click() { close(); }

void TForm1::LengthSettings1Click() {
  TForm8 settings(this);
  settings.exec();
}

void TForm1::Projectdata1Click() {
  TForm2 projectData(this);
  projectData.exec();
}

void TForm1::Contents1Click() { ShowHelp(this); }

void TForm1::AboutTarvoRQ1Click() {
  platform::ShowMessage("Tarvo RQ\nSplitter silencer design", "About Tarvo RQ",
                        platform::MsgIcon::Information);
}

}  // namespace rq

#pragma once
// TForm1: the silencer program's main window — menu, tool buttons, the silencer's inputs, the
// logo and the command panel. The project lives in SilencerState; the main window keeps no data
// of its own apart from what its controls show.

#include <array>
#include <string>

#include "platform/qt/legacy_form.h"
#include "silencer/core/input_check_block.h"
#include "silencer/core/output_commands.h"

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace rq {

class TForm1 : public platform::LegacyMainWindow {
  Q_OBJECT

 public:
  // FormShow runs on the first show; FormCloseQuery whenever the window is asked to close.
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // Handlers, by their legacy names.
  void FormShow();
  // The window closes (and the program ends) only once the project may go (MayReplaceProject).
  bool FormCloseQuery();
  void RadioButton1Click();
  void RadioButton2Click();
  void CheckBox1Click();
  void CheckBox2Click();
  void CheckBox3Click();
  // The exit checks of the inputs: each reads its own edit into SilencerInput; a refused value
  // is stored as typed, its message shown, the edit emptied and the focus given back.
  void Edit1Exit();
  void Edit2Exit();
  void Edit3Exit();
  void Edit4Exit();
  void Edit5Exit();
  void Edit6Exit();
  void Edit7Exit();
  void Edit8Exit();
  void Edit9Exit();
  void Edit10Exit();
  void Edit11Exit();
  // Commands: "De Data", "Fan", the candidate lists "s" and "B", "L min", "Calculate" (the
  // automatic search), "De 250", the output windows "De Graph", "Nr Graph", "Geometry",
  // "Print Preview", "Save" (to the list) and "List".
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Button6Click();
  void Button7Click();
  void Button8Click();
  void Button9Click();
  void Button10Click();
  void Button11Click();
  void Button12Click();
  void Button13Click();
  void New1Click();
  void Open1Click();
  void Save1Click();
  void SaveAs1Click();
  void Exit1Click();
  void LengthSettings1Click();
  void Projectdata1Click();
  void Contents1Click();
  void AboutTarvoRQ1Click();

  // Tool bar.
  QFrame* Panel1 = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QToolButton* SpeedButton2 = nullptr;
  QToolButton* SpeedButton3 = nullptr;
  QToolButton* SpeedButton4 = nullptr;
  QToolButton* SpeedButton5 = nullptr;
  QToolButton* SpeedButton6 = nullptr;

  // Inputs.
  QGroupBox* GroupBox1 = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label10 = nullptr;
  QLabel* Label11 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QLineEdit* Edit3 = nullptr;
  QLineEdit* Edit4 = nullptr;
  QLineEdit* Edit5 = nullptr;
  QLineEdit* Edit6 = nullptr;
  QLineEdit* Edit7 = nullptr;
  QLineEdit* Edit8 = nullptr;
  QLineEdit* Edit9 = nullptr;
  QLineEdit* Edit10 = nullptr;
  QLineEdit* Edit11 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QCheckBox* CheckBox2 = nullptr;
  QCheckBox* CheckBox3 = nullptr;

  QLabel* Image1 = nullptr;

  // Command panel.
  QFrame* Panel2 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;
  QPushButton* Button4 = nullptr;
  QPushButton* Button5 = nullptr;
  QPushButton* Button6 = nullptr;
  QPushButton* Button7 = nullptr;
  QPushButton* Button8 = nullptr;
  QPushButton* Button9 = nullptr;
  QPushButton* Button10 = nullptr;
  QPushButton* Button11 = nullptr;
  QPushButton* Button12 = nullptr;
  QPushButton* Button13 = nullptr;
  QPushButton* Button14 = nullptr;

  // MainMenu1.
  QAction* New1 = nullptr;
  QAction* Open1 = nullptr;
  QAction* Save1 = nullptr;
  QAction* SaveAs1 = nullptr;
  QAction* Exit1 = nullptr;
  QAction* Projectdata1 = nullptr;
  QAction* LengthSettings1 = nullptr;
  QAction* Contents1 = nullptr;
  QAction* AboutTarvoRQ1 = nullptr;

  // Edit1 .. Edit11 by index (0 = Edit1).
  std::array<QLineEdit*, 11> Edits() const;

 private:
  void BuildToolBar();
  void BuildInputs();
  void BuildCommandPanel();
  void BuildMenu();
  void ShowTitle();
  void BindInputExits();
  // True when the focused edit holds text typed since the edit was last left (not yet in the
  // state).
  bool TypingPending() const;
  // Before a save: the value being typed is taken as leaving its edit takes it (the exit runs,
  // the focus goes to the series' radio button), so that the file holds it. False when the
  // exit refused the value and kept the focus.
  bool TakeTypedInput();
  // Exit, New and Open: a changed project, or a value being typed, is saved or discarded as
  // the user answers (MayDropProject); false when the project has to stay.
  bool MayReplaceProject();
  // Runs the check block of `variant` over the controls and shows what it found; false when it
  // stopped the command.
  bool RunInputChecks(CheckVariant variant, InputCheckOutcome& outcome);
  void ShowCheckFailure(const InputCheckOutcome& outcome);
  // Shows `failed`; `clearEdit` empties the edit it names.
  void ShowRefusal(const platform::FailedCheck& failed, bool clearEdit);
  // E2: the pressure-drop warning when a limit was given and the result exceeds it.
  void ShowPressureDropWarning(const InputCheckOutcome& checked);
  // The first steps of "De Graph", "Nr Graph" and "Print Preview": the full check block, the
  // results of their window, the pressure-drop warning and the perforated-sheet box; false
  // when the check block stopped the command.
  bool PrepareOutput(OutputResults results);
  // CheckBox1 shows Option_PerforatedSheet as the check block decided it.
  void ShowPerforatedSheet();
};

// The process-wide main window (the legacy Form1): set while a TForm1 exists, for the dialogs
// and output windows that reach its controls.
TForm1* Form1();

// The number of a dialog's edit that its OK stores (an empty edit reads 0): a text without a
// number, or a number no float holds, is refused with "Error: <what> is not a finite number !",
// the edit emptied and the focus back: false, and OK stores nothing.
bool ReadFiniteValue(QLineEdit* edit, const std::string& what, float& value);

}  // namespace rq

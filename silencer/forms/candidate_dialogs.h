#pragma once
// The candidate lists of the main window's "s" and "B" (candidate_lists.h): TForm6 "s" lists
// the gaps that fit the width, TForm7 "B" the widths that fit the gap, one row per splitter
// count. Both are the same window; OK takes the selected row into the main window.

#include "platform/qt/legacy_form.h"

class QPushButton;

namespace platform {
class ListBox;
}

namespace rq {

class CandidateDialog : public platform::LegacyDialog {
  Q_OBJECT

 public:
  // One line per row of the candidate list; the preselected row is selected.
  void FormShow();
  // "OK": the selected row's values go into SilencerInput (Candidate_Selected = the row) and
  // the main window's edits; closes. With no row (an empty list) it only closes.
  void Button1Click();
  // "Cancel": closes; nothing changes.
  void Button2Click();

  platform::ListBox* ListBox1 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;

 protected:
  CandidateDialog(QWidget* owner, const char* name, const char* caption);

 private:
  virtual std::string RowText(int row) const = 0;
  // Takes row `row` of the candidate list, which is one of its rows.
  virtual void Take(int row) = 0;
};

class TForm6 : public CandidateDialog {
  Q_OBJECT

 public:
  explicit TForm6(QWidget* owner);

 private:
  std::string RowText(int row) const override;
  // Splitter_Count (Edit5, "%d") and Splitter_Distance (Edit6, "%1.2f").
  void Take(int row) override;
};

class TForm7 : public CandidateDialog {
  Q_OBJECT

 public:
  explicit TForm7(QWidget* owner);

 private:
  std::string RowText(int row) const override;
  // Silencer_Width (Edit2, "%1.2f") and Splitter_Count (Edit5, "%d").
  void Take(int row) override;
};

}  // namespace rq

#pragma once
// The pieces the pages of the criteria form TForm2 share: the show handlers' fill rule, the
// category groups, panel headings and edit rows. Used only by the criteria form's sources.

#include <QString>
#include <initializer_list>
#include <optional>

#include "platform/core/failed_check.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace mur5::criteria_page {

// Shows `value` in `edit` with `format` when it is greater than 0; otherwise the edit keeps its
// text (the show handlers' rule).
void ShowIfPositive(QLineEdit* edit, float value, const char* format);

// Takes the check from every button of a category group, so that a stored category that names
// no button shows no category at all (and a click on any of them then runs its handler).
void ClearGroup(std::initializer_list<QRadioButton*> buttons);

// A panel's heading, in maroon Arial.
QLabel* MakeHeading(QWidget* panel, const char* name, const char* text);

// One row of a panel: the label at labelX (12), the numeric edit of width 104 at editX.
QLineEdit* MakeRow(QWidget* panel, const char* editName, const char* labelName,
                   const QString& caption, int y, int editX = 320);

struct CategoryRow {
  const char* button;
  const char* label;
  const char* pd;
  const char* hint;
};

// A category group: three radio buttons "Категория A", "B", "C", each with its PD label and
// hint, and the fixed footnote "PD = % НЕУДОВЛЕТВОРЕННЫХ" (named <name>Note) under the labels.
// "Категория B" starts checked.
QGroupBox* MakeCategoryGroup(QWidget* panel, const char* name, const char* caption, int y,
                             int width, const CategoryRow (&rows)[3], QRadioButton* (&buttons)[3],
                             QLabel* (&labels)[3]);

// Shows why a load or rate of `form` was not computed (its message, then the focus to the
// named edit); true when there is nothing to show.
bool Computed(QWidget* form, const std::optional<platform::FailedCheck>& failure);

// Sets a flag for the lifetime of the object, also when a handler throws.
class FlagWhile {
 public:
  explicit FlagWhile(bool& flag) : m_flag(flag) { m_flag = true; }
  ~FlagWhile() { m_flag = false; }
  FlagWhile(const FlagWhile&) = delete;
  FlagWhile& operator=(const FlagWhile&) = delete;

 private:
  bool& m_flag;
};

}  // namespace mur5::criteria_page

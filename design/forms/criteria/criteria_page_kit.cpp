/*
 * Builds and drives the small widget patterns that the criteria pages have in common. The Make
 * functions create controls through the platform helpers and hand back pointers for the page to
 * keep, while ShowIfPositive, ClearGroup and Computed serve the pages' handlers later on. Nothing
 * here reads or writes project state: values and failures come in as arguments.
 */
#include "design/forms/criteria/criteria_page_kit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <string>

#include "platform/qt/forms.h"

namespace mur5::criteria_page {

void ShowIfPositive(QLineEdit* edit, float value, const char* format) {
  if (value > 0) platform::ShowNumber(edit, format, value);
}

void ClearGroup(std::initializer_list<QRadioButton*> buttons) {
  for (QRadioButton* b : buttons) {
    // Qt refuses to uncheck the checked button of an auto-exclusive group, so exclusivity is
    // lifted for the change and then restored.
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(true);
  }
}

QLabel* MakeHeading(QWidget* panel, const char* name, const char* text) {
  QLabel* label = platform::MakeLabel(panel, name, text, 12, 10);
  label->setFont(platform::LegacyFont("Arial", 18, true));
  label->setStyleSheet("color: rgb(128, 0, 0);");
  platform::SetLabelText(label, label->text());
  return label;
}

QLineEdit* MakeRow(QWidget* panel, const char* editName, const char* labelName,
                   const QString& caption, int y, int editX) {
  const platform::RowLayout layout{.labelX = 12, .editX = editX, .editWidth = 104};
  return platform::MakeEditRow(panel, layout, labelName, caption, editName, y).edit;
}

QGroupBox* MakeCategoryGroup(QWidget* panel, const char* name, const char* caption, int y,
                             int width, const CategoryRow (&rows)[3], QRadioButton* (&buttons)[3],
                             QLabel* (&labels)[3]) {
  QGroupBox* group = platform::MakeGroupBox(panel, name, caption, 12, y, width, 150);
  const char* const captions[3] = {"Категория A", "Категория B", "Категория C"};
  for (int i = 0; i < 3; ++i) {
    buttons[i] = platform::MakeRadio(group, rows[i].button, captions[i], 16, 28 + 30 * i, 160);
    // The labels stand at y 32, 62 and 92; the note below takes the next step, 32 + 30 * 3 = 122.
    labels[i] = platform::MakeLabel(group, rows[i].label, rows[i].pd, 180, 32 + 30 * i);
    labels[i]->setToolTip(rows[i].hint);
  }
  // Set before the caller receives the buttons, so no handler it binds to them afterwards runs for
  // this check.
  buttons[1]->setChecked(true);
  const std::string noteName = std::string(name) + "Note";
  platform::MakeLabel(group, noteName.c_str(), "PD = % НЕУДОВЛЕТВОРЕННЫХ", 180, 122);
  return group;
}

bool Computed(QWidget* form, const std::optional<platform::FailedCheck>& failure) {
  if (!failure) return true;
  platform::ShowFailedCheck(form, *failure);
  return false;
}

}  // namespace mur5::criteria_page

#include "platform/qt/qt_text.h"

#include <QLineEdit>
#include <QVariant>

#include "platform/core/text.h"

namespace platform {

QString ToQt(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToUtf8(const QString& text) { return text.toStdString(); }

std::string EditText(const QLineEdit* edit) { return ToUtf8(edit->text()); }

namespace {

// Dynamic properties of an edit filled by ShowNumber: the text shown and the value behind it.
constexpr const char* kShownText = "airShownText";
constexpr const char* kShownValue = "airShownValue";

}  // namespace

void ShowNumber(QLineEdit* edit, const char* format, double value) {
  const QString text =
      ToQt(FormatWithin(static_cast<std::size_t>(edit->maxLength()), format, value));
  edit->setText(text);  // also clears the edit's user-modified flag
  edit->setProperty(kShownText, text);
  edit->setProperty(kShownValue, value);
}

bool ShowsProgramNumber(const QLineEdit* edit) {
  const QVariant shown = edit->property(kShownText);
  return shown.isValid() && !edit->isModified() && edit->text() == shown.toString();
}

double EditNumber(const QLineEdit* edit) {
  if (ShowsProgramNumber(edit)) return edit->property(kShownValue).toDouble();
  return ReadNumber(EditText(edit));
}

bool EditReadsAsNumber(const QLineEdit* edit) {
  const std::string text = EditText(edit);
  return IsBlank(text) || ShowsProgramNumber(edit) || HoldsNumber(text);
}

}  // namespace platform

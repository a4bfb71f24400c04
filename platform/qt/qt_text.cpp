#include "platform/qt/qt_text.h"

#include <QLineEdit>

#include "platform/core/text.h"

namespace platform {

QString ToQt(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToUtf8(const QString& text) { return text.toStdString(); }

std::string EditText(const QLineEdit* edit) { return ToUtf8(edit->text()); }

void ShowNumber(QLineEdit* edit, const char* format, double value) {
  edit->setText(ToQt(FormatWithin(static_cast<std::size_t>(edit->maxLength()), format, value)));
}

}  // namespace platform

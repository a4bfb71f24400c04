#pragma once
// Small makers and helpers that the design program's forms share: controls at legacy positions
// and sizes (120 ppi), the input message, and number display in an edit.

#include <string>

class QFrame;
class QLineEdit;
class QPushButton;
class QWidget;

namespace platform {
class PageControl;
}

namespace mur5::widgets {

// A panel with a sunken frame.
QFrame* MakePanel(QWidget* parent, const char* name, int x, int y, int width, int height);
// An edit for a number: at most 31 characters (what the number rule reads), height 24.
QLineEdit* MakeNumberEdit(QWidget* parent, const char* name, int x, int y, int width);
// A push button that Enter does not press (the forms have no default button).
QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, int x, int y,
                        int width, int height = 28);
// The page control "PageControl1" that fills a form's client area of width × height.
platform::PageControl* MakePageControl(QWidget* form, int width, int height);
// A new page at the end of `pages`, named `name`, with its tab caption.
QWidget* AddPage(platform::PageControl* pages, const char* name, const char* caption);

// The input message of the design program: caption "Информация ", information icon, OK.
void Inform(const char* text);
// The edit's text, UTF-8.
std::string EditText(const QLineEdit* edit);
// Shows `value` in `edit` with a printf format ("%1.1f").
void ShowNumber(QLineEdit* edit, const char* format, float value);

}  // namespace mur5::widgets

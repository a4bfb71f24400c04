#pragma once
// The controls of the legacy layouts, made at their legacy position and size (120-ppi pixels,
// scaled with Px) with their legacy name as objectName. Captions are UTF-8.

#include <QFrame>
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace platform {

class ImageBox;
class PageControl;

// A number is read from at most 31 characters (ReadNumber); number edits take no more.
inline constexpr int kNumberEditLength = 31;

// A push button that Enter presses only while it has the focus (controls.h): it is never the
// dialog's default button, neither set nor through autoDefault.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int x, int y,
                        int width, int height = 28);
// The OK of a dialog, as MakeButton makes a button, and the dialog's default button: Return
// pressed in an edit or a grid of the dialog presses it, as in Qt's own dialogs (Return on
// another focused button still presses that one). The dialogs whose Return the legacy layout
// fixes otherwise keep MakeButton's buttons.
QPushButton* MakeDefaultButton(QWidget* parent, const char* name, const QString& caption, int x,
                               int y, int width, int height = 28);

// An edit of at most maxLength characters.
QLineEdit* MakeEdit(QWidget* parent, const char* name, int x, int y, int width, int height,
                    int maxLength);
// An edit for a number: at most kNumberEditLength characters.
QLineEdit* MakeNumberEdit(QWidget* parent, const char* name, int x, int y, int width,
                          int height = 24);

// A label at the legacy position (x, y), sized to its text: no word wrap, several lines when
// the text holds line breaks, the text shown as written (no rich text). QLabel resizes with
// adjustSize() after a new text; SetLabelText does both. `name` may be empty (a label that
// nothing reaches).
QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y);
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y);
void SetLabelText(QLabel* label, const QString& text);
// A label of the legacy rectangle, its text at the left and vertically centred.
QLabel* MakeFixedLabel(QWidget* parent, const char* name, const QString& text, int x, int y,
                       int width, int height);

// A label that shows a picture (setPixmap) at its top-left corner, in the legacy rectangle.
QLabel* MakePictureLabel(QWidget* parent, const char* name, int x, int y, int width, int height);

// A row of a form: a caption and the edit it names.
struct EditRow {
  QLabel* label = nullptr;
  QLineEdit* edit = nullptr;
};
// Where a row's label and edit stand. labelWidth 0: the label is sized to its text and stands
// 4 pixels below the edit's top, level with the edit's text; otherwise it has the row's height.
struct RowLayout {
  int labelX = 0;
  int labelWidth = 0;
  int editX = 0;
  int editWidth = 0;
  int height = 24;
  int maxLength = kNumberEditLength;
};
// A row at `y`: the label `labelName` (may be empty) with `caption`, the edit `editName`; the
// label is the edit's buddy.
EditRow MakeEditRow(QWidget* parent, const RowLayout& layout, const char* labelName,
                    const QString& caption, const char* editName, int y);

// A combo box; an editable one takes typed text (bind with BindChange after making it).
QComboBox* MakeCombo(QWidget* parent, const char* name, int x, int y, int width, int height = 24,
                     bool editable = true);
QRadioButton* MakeRadio(QWidget* parent, const char* name, const QString& caption, int x, int y,
                        int width, int height = 24);
QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& caption, int x, int y,
                        int width, int height = 24);
QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& caption, int x, int y,
                        int width, int height);

// A panel: Lowered is the sunken bevel of the design program's panels, Styled the style's own
// panel frame (the main windows' bars).
enum class PanelBevel { Lowered, Styled };
QFrame* MakePanel(QWidget* parent, const char* name, int x, int y, int width, int height,
                  PanelBevel bevel = PanelBevel::Lowered);

// A picture box of width × height pixels, its picture as large as the box.
ImageBox* MakeImageBox(QWidget* parent, const char* name, int x, int y, int width, int height);

// A page control; pages are added with AddPage.
PageControl* MakePageControl(QWidget* parent, const char* name, int x, int y, int width,
                             int height);
// A new page at the end of `pages`, named `name`, with its tab caption; `page` is the page
// widget to add (a tab class of its own), or null for a plain page.
QWidget* AddPage(PageControl* pages, const char* name, const QString& caption,
                 QWidget* page = nullptr);

}  // namespace platform

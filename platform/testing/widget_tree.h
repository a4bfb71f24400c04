#pragma once
// A text dump of a form's widget tree, compared with a committed reference file so that a
// form's layout (names, classes, places, texts) is one reviewed file:
//
//   EXPECT_TRUE(air_testing::MatchesReference(air_testing::DumpWidgetTree(&form),
//                                             "design/forms/criteria/testdata/criteria_form.ref"));
//
// One line per widget, depth-first, each widget's children in the order of QObject::children()
// (creation order; raise() and lower() would reorder it), a page control's pages in page
// order, indented two blanks per level:
//
//   Edit12 QLineEdit parent=Panel1 rect=380,150,60,24 text="" maxLength=31
//
// - name: the objectName, "-" for an unnamed widget; the class as its meta-object names it.
// - parent: the objectName of the nearest dumped ancestor (none on the root's line).
// - geometry in legacy pixels (120 ppi, the inverse of platform::Px at the screen resolution
//   of Services::Current(); tests install ScriptedServices, 120 ppi, so Qt pixels are legacy
//   pixels):
//     rect=x,y,w,h   a control placed by the form;
//     size=w,h       the root window (its client size; its place is the screen's centre), and a
//                    main window's central widget (the window line has none: its height holds
//                    the menu bar, whose height comes from the installed fonts);
//     pos=x,y        a text label auto-sized to its text (its size equals its size hint): the
//                    size comes from the installed fonts, so only the position is kept;
//     (none)         a menu bar and the pages of a page control, which Qt lays out.
//   A widget placed by a Qt layout (the help window) shows the layout's rectangle, which
//   follows the style's margins, not the fonts.
//   The dump stays the same with other installed fonts (checked with a font configuration of
//   one family only); the offscreen platform and the scripted 120 ppi keep it from the screen.
// - text="..." for buttons, labels, edits, check boxes and radio buttons; title="..." for the
//   window and group boxes; tabs=["..", ..] for a page control (a hidden page's caption is
//   followed by "(hidden)"); items=[..] for a combo box (with "editable"); a menu bar or menu
//   is followed by its items, one line each ("menu Name "title"", "action Name "text"",
//   "separator"). Texts are UTF-8 with \ " and line breaks escaped.
// - tip="..." (tooltip, when set), maxLength=N (edits, when not Qt's default 32767),
//   readOnly, disabled (the widget's own Enabled set to false), hidden (hidden explicitly;
//   not for the root or pages).
//
// Skipped: Qt's internal widgets, whose objectName starts with "qt_" (a page control's stack
// and tab bar, a scroll area's viewport); their children are dumped in their place. The
// children of composite controls (combo box, edit, button, scroll areas such as text browsers
// and list boxes, spin boxes, sliders, tab bars, menus) are not walked: they are the control's
// own parts. Child windows (dialogs the form owns) are not part of the tree.

#include <string>

class QWidget;

namespace air_testing {

std::string DumpWidgetTree(const QWidget* root);

}  // namespace air_testing

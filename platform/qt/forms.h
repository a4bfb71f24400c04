#pragma once
// The form kit: everything a form needs of the platform's Qt side, in one include.
//   legacy_form.h      LegacyDialog, LegacyMainWindow: FormShow / FormClose hooks, Escape and
//                      Enter refused
//   control_makers.h   MakeButton, MakeDefaultButton, MakeEdit, MakeNumberEdit, MakeLabel,
//                      MakeEditRow, MakeCombo, MakeRadio, MakeCheckBox, MakeGroupBox, MakePanel,
//                      MakeImageBox, MakePageControl, AddPage
//   input_checks.h     ShowInputMessage, ReadRequired, RefuseInput, ShowFailedCheck (the
//                      program's input messages)
//   item_lists.h       FillItems, SelectItem (combo and list boxes, no handler runs)
//   tab_order.h        SetTabOrder
//   menu_actions.h     AddMenu, AddMenuAction
//   centred_picture.h  ShowCentred (a picture file centred in a picture box)
//   program_logo.h     ShowProgramLogo (the logo for the screen's resolution)
//   qt_text.h          ToQt, ToUtf8, EditText, ShowNumber
//   geometry.h         Px, SetLegacyGeometry, SetupFixedDialog (120-ppi layouts)
//   fonts.h            LegacyFont
//   handler.h          RunHandler, Guard (escaped exceptions go to the error box)
//   edit_exit.h        BindExit, BindEnter, MoveFocus, KeepFocus (the legacy focus events)
//   controls.h         BindClick, BindChange, BindTrackChange, ListBox
//   page_control.h     PageControl (show handlers, exit before a page change, hidden pages)
//   image_box.h        ImageBox (a picture with a persistent canvas)
//   data_grid.h        DataGrid, MakeDataGrid (a read-only grid over a table's rows)
//   tree_view.h        TreeView, MakeTreeView (a two-level tree, absolute node index)

#include "platform/qt/centred_picture.h"
#include "platform/qt/control_makers.h"
#include "platform/qt/controls.h"
#include "platform/qt/data_grid.h"
#include "platform/qt/edit_exit.h"
#include "platform/qt/fonts.h"
#include "platform/qt/geometry.h"
#include "platform/qt/handler.h"
#include "platform/qt/image_box.h"
#include "platform/qt/input_checks.h"
#include "platform/qt/item_lists.h"
#include "platform/qt/legacy_form.h"
#include "platform/qt/menu_actions.h"
#include "platform/qt/page_control.h"
#include "platform/qt/program_logo.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/tab_order.h"
#include "platform/qt/tree_view.h"

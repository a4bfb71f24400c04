#pragma once
// Everything a form needs of the platform's Qt side, in one include:
//   geometry.h      Px, SetLegacyGeometry, SetupFixedDialog (120-ppi layouts)
//   handler.h       RunHandler, Guard (escaped exceptions go to the error box)
//   edit_exit.h     BindExit, BindEnter, MoveFocus, KeepFocus (the legacy focus events)
//   controls.h      BindClick, BindChange, BindTrackChange, ListBox, MakeLabel
//   page_control.h  PageControl (show handlers, exit before a page change, hidden pages)
//   image_box.h     ImageBox (a picture with a persistent canvas)

#include "platform/qt/controls.h"
#include "platform/qt/edit_exit.h"
#include "platform/qt/geometry.h"
#include "platform/qt/handler.h"
#include "platform/qt/image_box.h"
#include "platform/qt/page_control.h"

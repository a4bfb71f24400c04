#pragma once
// The tab order of a form, as the legacy TabOrder properties gave it.

#include <initializer_list>

class QWidget;

namespace platform {

// Tab goes from each control of `controls` to the next, in the order given.
void SetTabOrder(std::initializer_list<QWidget*> controls);

}  // namespace platform

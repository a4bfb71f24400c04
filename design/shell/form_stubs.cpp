// Windows not built yet: their commands open nothing. Each definition moves to its form's
// source when the form is built.
#include "design/shell/form_openers.h"

namespace mur5 {

}  // namespace mur5

// The form tables (forms/) as the toolkit and the windows read them: their
// rows, kinds, frames and tables under the toolkit's own namespace.
#pragma once

#include "forms/form_table.h"

namespace shrink::gui {

using namespace forms;

}  // namespace shrink::gui

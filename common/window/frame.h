#pragma once

// What every window of the suite shares, in one include: the runtime locale,
// the message boxes, the help text, the formula line edits, the task
// picture, the plot conventions and the window's size and fonts. Each part
// has a header of its own; include that where one part is all a file needs.

#include "window/c_locale.h"
#include "window/formula_input.h"
#include "window/help_text.h"
#include "window/message_boxes.h"
#include "window/plot_style.h"
#include "window/task_picture.h"
#include "window/window_style.h"

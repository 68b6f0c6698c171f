// The whole interface toolkit, for the sources that build and drive panels. widget.h is the place to start reading.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/recycling_list.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toast.h"

// Global library header of the application layer: the Helper basics (value types,
// mathematics, strings and paths, image buffers, raw buffer files, exceptions) and the GUI
// basics of the widget kit.
#pragma once

// ---- Helper ---------------------------------------------------------------------------
#include "kit/helperexceptions.h"
#include "kit/helpermath.h"
#include "kit/helpertypes.h"
#include "kit/imagebuffer.h"
#include "kit/rawbufferfile.h"

// ---- GUI ------------------------------------------------------------------------------
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/GUI_spinbox.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/kit/GUI_slider.h"
#include "gui/kit/GUI_button.h"
#include "gui/kit/hdrdialogs.h"
#include "gui/kit/hdrcollapsible.h"
#include "gui/kit/hdrdockwidget.h"
#include "gui/kit/hdrexposurelabel.h"
#include "gui/kit/hdrcursor.h"
#include "gui/kit/GUI_draw.h"
#include "gui/kit/GUI_labels.h"
#include "gui/kit/hdrslider.h"

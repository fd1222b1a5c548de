// Global library header of the application layer: the Helper basics (value types,
// mathematics, strings and paths, image buffers, raw buffer files, exceptions) and the GUI
// basics of the widget kit.
#pragma once

// ---- Helper ---------------------------------------------------------------------------
#include "gui/kit/helperexceptions.h"
#include "gui/kit/helpermath.h"
#include "gui/kit/helpertypes.h"
#include "gui/kit/imagebuffer.h"
#include "gui/kit/rawbufferfile.h"

// ---- GUI ------------------------------------------------------------------------------

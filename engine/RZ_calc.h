// Public header of the engine core: records, settings, task pool, helpers,
// scratch buffer and textures, start-up and the process services.
#pragma once

#include "core/RZ_types.h"
#include "core/RZ_settings.h"
#include "core/RZ_tasks.h"
#include "core/RZ_math.h"
#include "core/RZ_memory.h"
#include "core/RZ_system.h"
#include "align/RZ_alignquality.h"
#include "preview/RZ_colorcircle.h"
#include "core/RZ_progress.h"
#include "core/RZ_nspline.h"
#include "core/RZ_prepass.h"
#include "core/RZ_statistics.h"
#include "RZ_interpol.h"
#include "core/RZ_convert.h"
#include "core/RZ_zoom.h"
#include "core/RZ_blur.h"
#include "core/RZ_compress.h"
#include "core/RZ_estimates.h"
#include "core/RZ_quality.h"

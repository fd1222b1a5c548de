// Public header of the effect framework: kernel dispatch and the building blocks
// every effect kernel is written in.
#pragma once

#include "RZ_calc.h"
#include "frame/RZ_geometry.h"
#include "frame/RZ_kernelshape.h"
#include "frame/RZ_curves.h"
#include "frame/RZ_blend.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_lutpasses.h"
#include "frame/RZ_internal.h"
#include "frame/RZ_dispatch.h"
#include "frame/RZ_queries.h"
#include "frame/RZ_colormap.h"
#include "frame/RZ_maskdetail.h"

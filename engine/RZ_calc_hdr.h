// Public header of the fusion engine: the fusion record, weight-map normalisation and
// smoothing, the weighted fusion with its output sigmoid and statistics, the fusion
// outputs, and the fusion weight kernels.
#pragma once

#include "RZ_calc.h"
#include "fusion/RZ_hdrdata.h"
#include "fusion/RZ_normalize.h"
#include "fusion/RZ_fusion_outputs.h"
#include "fusion/RZ_expkernels.h"
#include "fusion/RZ_depthmap.h"
#include "fusion/RZ_globalweights.h"
#include "fusion/RZ_focuskernels.h"
#include "fusion/RZ_detailmodes.h"
#include "fusion/RZ_fusiondriver.h"

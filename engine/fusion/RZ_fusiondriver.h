// Band runners of the series fusion: the weight-map normalisation, the weighted fusion
// and the depth map of one fusion record, each split into row bands that run on the task
// pool, with the bands' result codes collected so that the caller can stop on a failure.
//
// Band k (1..count) of a picture of h rows ends at min(h, trunc(k x h x (1 / count)))
// in single precision and starts where band k - 1 ended; the last band always ends at h.
// Bands write disjoint rows of the record's maps and result, so the results do not depend
// on the band count or the thread count (the fusion statistics are merged in row order).
//
// Every runner runs on the calling thread's task list (C_AddTask / C_WaitTasks) and
// returns when all its bands have finished; a band the pool refuses under a cancel
// request runs on the calling thread, so a pass is always complete. Must not be called
// from a task. The band operations themselves share no statics, so a runner may run
// while another engine driver runs on another thread, but the fusion statistics
// (EVmin, EVmin2, EVmax) are process-wide: one fusion at a time.
#pragma once

#include "fusion/RZ_hdrdata.h"

// Row end of band k (1..count) of `height` rows by the rule above; 0 for k <= 0.
// Pure; any thread.
int RZ_FusionBandEnd(int k, int count, int height);

// RZ_UI_normalizeWeightmaps over `bands` row bands (below 1 counts as 1) with the
// background flag. Result: 0, -2 null record, or the first negative band code in band
// order (-1: a band had no working memory; its rows stay unnormalised). Allocates one
// code per band.
int RZ_MT_normalizeWeightmapsBands(RZ_HDR_DATA* data, int bands, int background);

// RZ_UI_calcHDRfusion over `bands` row bands, then RZ_UI_MergeHDRFusionStatistics.
// The caller resets the statistics first (RZ_UI_ResetHDRFusionStatistics). Result: 0,
// -2 null record, or the first negative band code in band order (-1: a band had no
// working memory; its rows of the result stay unchanged). Allocates one code per band.
int RZ_MT_calcHDRfusionBands(RZ_HDR_DATA* data, int bands);

// RZ_MT_calcHDRfusionBands with the depth map written in the same bands
// (RZ_UI_calcHDRfusionWithDepth with the invert flag); invert below 0: without it. A
// record without depth map fuses only.
int RZ_MT_calcHDRfusionDepthBands(RZ_HDR_DATA* data, int bands, int invert);

// RZ_UI_calcDepthMapFusion over `bands` row bands with the invert flag. Result: 0, -2 for
// a null record or a record without depth map or result picture (nothing written).
int RZ_MT_calcDepthMapFusionBands(RZ_HDR_DATA* data, int bands, int invert);

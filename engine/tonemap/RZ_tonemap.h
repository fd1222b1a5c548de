// Tone-mapping kernels: the local-mean family (RZ_calcPixelTMfattal, ...LummeanGrad,
// ...Sigmoid, ...Constgradlum, ...Gradlum, ...Intense, ...Meanexp, ...Meanlin, ...Meanlog,
// ...Meandiff, declared with every driver in RZ_kernels.h and reached by name through the
// dispatcher). Their scheme is in RZ_tmlocalmean.h, their curves in RZ_tmcurves.h.
//
// The named tasks below are the members' table passes and picture tasks (the full task,
// the reduced task and the 3 x 3 size-1 task over rows [yfrom, yto)); they read the
// family's record and run only inside their driver's passes.
#pragma once

#include "core/RZ_tasks.h"

#define RZ_TM_DECLARE_TASKS(name)                                     \
    void RZ_Task_calcPixelTM##name(TaskFuncParams tp);                \
    void RZ_Task_calcPixelTM##name##_reduced(TaskFuncParams tp);      \
    void RZ_Task_calcPixelTM##name##_reduced_size1(TaskFuncParams tp);
RZ_TM_DECLARE_TASKS(fattal)
RZ_TM_DECLARE_TASKS(lummeangrad)
RZ_TM_DECLARE_TASKS(sigmoid)
RZ_TM_DECLARE_TASKS(constgradlum)
RZ_TM_DECLARE_TASKS(gradlum)
RZ_TM_DECLARE_TASKS(intense)
RZ_TM_DECLARE_TASKS(meanexp)
RZ_TM_DECLARE_TASKS(meanlin)
RZ_TM_DECLARE_TASKS(meanlog)
RZ_TM_DECLARE_TASKS(meandiff)
#undef RZ_TM_DECLARE_TASKS

// Table passes over the entries [yfrom, yto) of 0..65535: Fattal's (the shared pass:
// RZ_temp_table, RZ_temp2_table and the row-5 curve in RZ_temp3_table), LumMeanGrad's (also
// RZ_temp4_table[i] = (i/65535)^(1 - 0.5 strength)), MeanLog's (also RZ_temp4_table[i] =
// (log2(1 + a/65535) / log2(1 + i/65535))^e with e = 0.999 strength, a = (int)(e x 65535)),
// and MeanDiff's two (Pre2: RZ_temp_table alone; Pre1: the curve alone).
void RZ_TaskPre1_calcPixelTMfattal(TaskFuncParams tp);
void RZ_TaskPre1_calcPixelTMlummeangrad(TaskFuncParams tp);
void RZ_TaskPre1_calcPixelTMmeanlog(TaskFuncParams tp);
void RZ_TaskPre2_calcPixelTMmeandiff(TaskFuncParams tp);
void RZ_TaskPre1_calcPixelTMmeandiff(TaskFuncParams tp);

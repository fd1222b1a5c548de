// Engine side of the progress reporting.
//
// Kernels report their progress with C_AddMessage. The engine has no window of its
// own: the application registers a sink (the progress scope of the runtime layer)
// with RZ_SetMessageSink, and C_AddMessage forwards each report to it. Without a
// sink a report only raises the global calculation progress.
#pragma once

// Receives one progress report: the category (0 or more) and the category's
// progress 0..1. Called on the reporting thread (GUI, loader, job or batch thread),
// so a sink must be thread-safe.
typedef void (*RZ_MessageSink)(int category, float progress);

// Reports the progress of the running operation. progress is the value already
// placed in the caller's span (start + fraction x span); no mapping happens here.
// First raises the global calculation progress (RZ_UI_SetGlobalCalculationProgress,
// monotone, clamped to 0..1), then, when category is not negative and a sink is
// registered, hands (category, progress) to the sink. Category -1 means "report
// nothing". Allocates nothing; callable from any thread, in parallel.
extern "C" void C_AddMessage(int category, float progress);

// Registers the sink that receives the reports of C_AddMessage; null removes it.
// Returns the sink registered before. Thread-safe (the pointer is atomic); a report
// running on another thread may still reach the previous sink.
RZ_MessageSink RZ_SetMessageSink(RZ_MessageSink sink);

// Returns the registered sink or null. Thread-safe.
RZ_MessageSink RZ_GetMessageSink();

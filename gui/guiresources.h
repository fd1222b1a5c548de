// The GUI layer's compiled-in pictures (gui/gui.qrc, prefix "/images"): the film strip, the
// benchmark picture, its gauge and the rating stars. GUI thread.
#pragma once

// Registers the pictures; the layer is a static library, so they must be registered before
// first use. Safe to call any number of times.
void InitGuiResources();

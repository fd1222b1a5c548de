// PLACEHOLDER: brush cursor picture pointer (see the header).
#include "preview/RZ_brushcursor.h"

unsigned int* RZ_Brush_buffer = nullptr;

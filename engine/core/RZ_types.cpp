// The records are plain data; this unit only anchors their layout checks in the library.
#include "core/RZ_types.h"

// Placeholder: filled by the RZ_math work in progress.
#pragma once
#include "core/RZ_types.h"

// Placeholder: filled by the RZ_memory work in progress.
#pragma once
#include "core/RZ_types.h"

// Placeholder: filled by the geometry selection work in progress.
#pragma once
#include "core/RZ_types.h"

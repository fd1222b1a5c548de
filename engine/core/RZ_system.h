// Placeholder: filled by the RZ_system work in progress.
#pragma once
#include "core/RZ_types.h"

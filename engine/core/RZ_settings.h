// Placeholder: filled by the RZ_settings work in progress.
#pragma once
#include "core/RZ_types.h"

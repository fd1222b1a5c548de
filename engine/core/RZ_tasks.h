// Placeholder: filled by the RZ_tasks work in progress.
#pragma once
#include "core/RZ_types.h"

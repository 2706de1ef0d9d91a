#pragma once

/// Every enumeration of the tables. Their numbers are stored in table files and known to the logic
/// module, so they never change. A file may hold a number without a name: readers keep it as it is.

#include "zel/config/enums/attribute_enums.h"
#include "zel/config/enums/gain_enums.h"
#include "zel/config/enums/item_enums.h"
#include "zel/config/enums/skill_enums.h"
#include "zel/config/enums/unit_enums.h"

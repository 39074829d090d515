#pragma once
// The device class: small phones leave out costly effects and extra scene models.
#include "foundation/common/EnumNames.h"

#define EU_PHONE_CONFIGURATION_LIST(X) \
    X(eu_config_normal, 0)             \
    X(eu_config_medium, 1)             \
    X(eu_config_smallphone, 2)

CELLBLOCK_ENUM(EuPhoneConfiguration, EU_PHONE_CONFIGURATION_LIST)

// Asks the system what machine this is.
#pragma once

#include "platform/device_info.h"

namespace wendle {

DeviceInfo DescribeLinuxDevice();

}  // namespace wendle

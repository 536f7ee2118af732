/*
 * Describes the machine from uname and the product name in sysfs, with "PC" as the model where
 * that name is missing or blank.
 */
#include "platform/linux/linux_device.h"

#include <sys/utsname.h>

#include "base/files.h"
#include "base/text.h"

namespace wendle {

DeviceInfo DescribeLinuxDevice() {
  utsname system{};
  uname(&system);
  const std::string model = Trim(ReadFile("/sys/class/dmi/id/product_name").value_or(""));
  return {.operatingSystem = Join({system.sysname, system.release, system.machine}, " "),
          .model = model.empty() ? "PC" : model,
          .kind = "Desktop"};
}

}  // namespace wendle

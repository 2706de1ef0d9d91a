#include "zel/product/asset_records.h"

#include "zel/base/format.h"
#include "zel/platform/device/local_time.h"

namespace zel {

ResCompareFile::ResCompareFile() {
    const LocalTime now = LocalTime::now();
    addTime = formatText("{0:D2}-{1:D2} {2:D2}:{3:D2}:{4:D2}", now.month, now.day, now.hour,
                         now.minute, now.second);
}

} // namespace zel

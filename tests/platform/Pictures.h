// Comparing whole pictures in the platform tests.
#pragma once

#include "platform/Pixmap.h"

#include <algorithm>

namespace testing_support {

// Pixels where the two pictures differ (all of them when the sizes differ).
inline long differingPixels(const platform::Pixmap& a, const platform::Pixmap& b) {
    if (a.width() != b.width() || a.height() != b.height())
        return std::max(1L, static_cast<long>(a.width()) * a.height());
    const size_t size = static_cast<size_t>(a.width()) * a.height();
    if (std::equal(a.data(), a.data() + size, b.data())) return 0;
    long count = 0;
    for (size_t i = 0; i < size; ++i) count += a.data()[i] != b.data()[i];
    return count;
}

} // namespace testing_support

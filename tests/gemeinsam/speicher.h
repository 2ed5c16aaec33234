// SPDX-License-Identifier: GPL-3.0-or-later
// The resident memory of the process for benchmarks (Linux): its size now and its peak since the
// last reset, in bytes.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace molvena::testhilfe {

namespace speicher_detail {
// A "Vm...:   1234 kB" line of /proc/self/status.
inline std::int64_t statuswert(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string zeile; std::getline(status, zeile);)
        if (zeile.rfind(name + ":", 0) == 0) return std::stoll(zeile.substr(name.size() + 1)) * 1024;
    return 0;
}
} // namespace speicher_detail

inline std::int64_t speicher_belegt() {
    return speicher_detail::statuswert("VmRSS");
}

inline std::int64_t speicherspitze() {
    return speicher_detail::statuswert("VmHWM");
}

// The peak starts again from the present size.
inline void speicherspitze_zuruecksetzen() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace molvena::testhilfe

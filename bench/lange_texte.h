// SPDX-License-Identifier: GPL-3.0-or-later
// Long texts for the benchmarks of the readers.
#pragma once

#include <cstddef>
#include <string>

namespace molvena::bench {

// The pattern repeated to at most `bytes` characters.
inline std::string wiederholt(const std::string& muster, std::size_t bytes) {
    std::string text;
    text.reserve(bytes + muster.size());
    while (text.size() + muster.size() <= bytes)
        text += muster;
    return text;
}

// "(" * tiefe, the core, ")" * tiefe.
inline std::string geschachtelt(std::size_t tiefe, const std::string& kern) {
    return std::string(tiefe, '(') + kern + std::string(tiefe, ')');
}

} // namespace molvena::bench

// SPDX-License-Identifier: GPL-3.0-or-later
// Long inputs from short ones, so that the long-input fuzz target meets texts of up to a megabyte:
// an input is read as a size byte e and up to five pieces P, A, M, B, S separated by NUL bytes, and
// stands for the text P + A * r + M + B * r + S with r as large as fits into 2^(e mod 21) bytes.
// "(H)" repeated and a "(" ... ")" nesting a megabyte deep are such texts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace molvena::fuzz {

inline std::string vervielfacht(std::string_view eingabe) {
    if (eingabe.empty()) return {};
    const std::size_t ziel = std::size_t{1} << (static_cast<unsigned char>(eingabe[0]) % 21);
    std::array<std::string_view, 5> teile{};
    std::string_view rest = eingabe.substr(1);
    for (std::size_t i = 0; i < teile.size(); ++i) {
        const std::size_t nul = i + 1 < teile.size() ? rest.find('\0') : std::string_view::npos;
        teile[i] = rest.substr(0, nul);
        if (nul == std::string_view::npos) break;
        rest.remove_prefix(nul + 1);
    }
    const auto& [p, a, m, b, s] = teile;
    const std::size_t fest = p.size() + m.size() + s.size();
    const std::size_t r =
        a.size() + b.size() == 0 || fest >= ziel ? 0 : (ziel - fest) / (a.size() + b.size());
    std::string text;
    text.reserve(fest + r * (a.size() + b.size()));
    text += p;
    for (std::size_t i = 0; i < r; ++i)
        text += a;
    text += m;
    for (std::size_t i = 0; i < r; ++i)
        text += b;
    text += s;
    return text;
}

} // namespace molvena::fuzz

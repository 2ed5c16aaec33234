// SPDX-License-Identifier: GPL-3.0-or-later
// Standard output in blocks: what the calculator writes is collected and written with one call per
// block, also when a single piece (a JSON line of a large equation) is longer than a kilobyte,
// which a file stream would write on its own at once.
#pragma once

#include <cstddef>
#include <streambuf>
#include <vector>

namespace molvena::rechner {

class tblockausgabe : public std::streambuf {
public:
    explicit tblockausgabe(int dateideskriptor, std::size_t blockgroesse = std::size_t{1} << 16);
    tblockausgabe(const tblockausgabe&) = delete;
    tblockausgabe& operator=(const tblockausgabe&) = delete;
    ~tblockausgabe() override; // writes what is left

protected:
    int_type overflow(int_type zeichen) override;
    std::streamsize xsputn(const char* text, std::streamsize anzahl) override;
    int sync() override;

private:
    // Writes the collected text; false when the descriptor refuses it.
    bool leeren();

    int dateideskriptor_;
    std::vector<char> puffer_;
};

} // namespace molvena::rechner

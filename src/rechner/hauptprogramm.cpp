// SPDX-License-Identifier: GPL-3.0-or-later
// Entry of molvena-rechner.
#include <iostream>
#include <string>
#include <vector>

#include "rechner/rechner.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // The output is flushed when the input has nothing more waiting (rechner.h, je_zeile), not
    // before every read: a batch is written in blocks.
    std::cin.tie(nullptr);
    std::vector<std::string> argumente(argv + 1, argv + argc);
    return molvena::rechner::rechner_ausfuehren(argumente, std::cin, std::cout, std::cerr);
}

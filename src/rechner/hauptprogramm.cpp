// SPDX-License-Identifier: GPL-3.0-or-later
// Entry of molvena-rechner.
#include <iostream>
#include <string>
#include <vector>

#include "rechner/rechner.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> argumente(argv + 1, argv + argc);
    return molvena::rechner::rechner_ausfuehren(argumente, std::cin, std::cout, std::cerr);
}

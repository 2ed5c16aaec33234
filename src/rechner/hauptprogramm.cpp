// SPDX-License-Identifier: GPL-3.0-or-later
// Entry of molvena-rechner.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "rechner/blockausgabe.h"
#include "rechner/rechner.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // The output is flushed when the input has nothing more waiting (rechner.h, je_zeile), not
    // before every read: a batch is written in blocks.
    std::cin.tie(nullptr);
    molvena::rechner::tblockausgabe standardausgabe(STDOUT_FILENO);
    std::ostream aus(&standardausgabe);
    std::vector<std::string> argumente(argv + 1, argv + argc);
    const int ende = molvena::rechner::rechner_ausfuehren(argumente, std::cin, aus, std::cerr);
    aus.flush();
    return ende;
}

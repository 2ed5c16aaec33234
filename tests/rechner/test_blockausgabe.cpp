// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <ostream>
#include <string>

#include "rechner/blockausgabe.h"

namespace molvena::rechner {
namespace {

// A temporary file opened for writing; its text read back.
class tdatei {
public:
    tdatei() : datei_(std::tmpfile()) {}
    ~tdatei() { std::fclose(datei_); }
    int deskriptor() const { return fileno(datei_); }
    std::string text() const {
        std::string t;
        char puffer[4096];
        for (off_t stelle = 0;;) {
            const ssize_t n = ::pread(deskriptor(), puffer, sizeof puffer, stelle);
            if (n <= 0) return t;
            t.append(puffer, static_cast<std::size_t>(n));
            stelle += n;
        }
    }

private:
    std::FILE* datei_;
};

// Pieces of every size around the block's, in order: everything arrives once, nothing before it
// is due.
TEST(Blockausgabe, WritesEveryPieceInOrderOncePerBlock) {
    tdatei datei;
    std::string erwartet;
    {
        tblockausgabe puffer(datei.deskriptor(), 64);
        std::ostream aus(&puffer);
        for (std::size_t laenge : {1, 10, 63, 64, 65, 3, 200, 0, 64, 1}) {
            const std::string stueck(laenge, static_cast<char>('a' + laenge % 26));
            aus << stueck << '\n';
            erwartet += stueck + '\n';
        }
        aus << "Rest";
        erwartet += "Rest";
        EXPECT_LT(datei.text().size(), erwartet.size()); // the last block waits
        EXPECT_EQ(erwartet.compare(0, datei.text().size(), datei.text()), 0);
        aus.flush();
        EXPECT_EQ(datei.text(), erwartet);
        aus << "nach dem Leeren";
        erwartet += "nach dem Leeren";
        EXPECT_EQ(datei.text().size(), erwartet.size() - 15);
    }
    EXPECT_EQ(datei.text(), erwartet); // the destructor writes what is left
}

TEST(Blockausgabe, AFailedWriteFailsTheStream) {
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    ::close(rohr[0]);
    std::signal(SIGPIPE, SIG_IGN);
    tblockausgabe puffer(rohr[1], 16);
    std::ostream aus(&puffer);
    aus << "kurz";
    EXPECT_TRUE(aus.good());
    aus << std::flush;
    EXPECT_TRUE(aus.bad());
    ::close(rohr[1]);
}

} // namespace
} // namespace molvena::rechner

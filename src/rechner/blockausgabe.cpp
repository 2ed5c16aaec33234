// SPDX-License-Identifier: GPL-3.0-or-later
#include "rechner/blockausgabe.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace molvena::rechner {

namespace {
// Writes all of `text`, also where the descriptor takes it in parts.
bool ganz_schreiben(int dateideskriptor, const char* text, std::size_t anzahl) {
    // Loops until every byte is written, because write may accept fewer bytes than asked. A call
    // interrupted by a signal (EINTR) is retried; any other failure returns false.
    while (anzahl > 0) {
        const ssize_t geschrieben = ::write(dateideskriptor, text, anzahl);
        if (geschrieben < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text += geschrieben;
        anzahl -= static_cast<std::size_t>(geschrieben);
    }
    return true;
}
} // namespace

tblockausgabe::tblockausgabe(int dateideskriptor, std::size_t blockgroesse)
    : dateideskriptor_(dateideskriptor), puffer_(blockgroesse) {
    // The whole vector is the put area; nothing is written until it fills or is flushed.
    setp(puffer_.data(), puffer_.data() + puffer_.size());
}

tblockausgabe::~tblockausgabe() {
    leeren();
}

bool tblockausgabe::leeren() {
    const auto anzahl = static_cast<std::size_t>(pptr() - pbase());
    // The put area is reset before writing, so after a failed write the buffered text is dropped
    // rather than tried again.
    setp(puffer_.data(), puffer_.data() + puffer_.size());
    return ganz_schreiben(dateideskriptor_, puffer_.data(), anzahl);
}

tblockausgabe::int_type tblockausgabe::overflow(int_type zeichen) {
    if (!leeren()) return traits_type::eof();
    // For eof, a pure flush request, nothing is stored, and not_eof reports success.
    if (traits_type::eq_int_type(zeichen, traits_type::eof())) return traits_type::not_eof(zeichen);
    *pptr() = traits_type::to_char_type(zeichen);
    pbump(1);
    return zeichen;
}

std::streamsize tblockausgabe::xsputn(const char* text, std::streamsize anzahl) {
    const auto n = static_cast<std::size_t>(anzahl);
    // A piece that does not fit first empties the buffer. A piece at least the block size is then
    // written directly; smaller ones are copied in.
    if (n > static_cast<std::size_t>(epptr() - pptr())) {
        if (!leeren()) return 0;
        // A piece longer than the whole block goes out at once.
        if (n >= puffer_.size()) return ganz_schreiben(dateideskriptor_, text, n) ? anzahl : 0;
    }
    std::memcpy(pptr(), text, n);
    pbump(static_cast<int>(n));
    return anzahl;
}

int tblockausgabe::sync() {
    return leeren() ? 0 : -1;
}

} // namespace molvena::rechner

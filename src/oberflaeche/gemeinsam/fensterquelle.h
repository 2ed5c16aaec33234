// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window finds another window it opens: one made beforehand, or one made when it is first
// needed and kept afterwards.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace molvena {

template <typename T> class tfensterquelle {
public:
    // No window: what would open it does nothing.
    tfensterquelle() = default;
    tfensterquelle(std::nullptr_t) {}
    // A window made beforehand.
    tfensterquelle(T* fenster)
        : holen_([fenster] { return fenster; }), vorhanden_([fenster] { return fenster; }) {}
    // The same window seen as one of a base class.
    template <typename U>
    tfensterquelle(const tfensterquelle<U>& andere)
        : holen_([andere]() -> T* { return andere.holen(); }),
          vorhanden_([andere]() -> T* { return andere.vorhanden(); }) {}
    // `holen` makes the window if need be; `vorhanden` answers without making it.
    tfensterquelle(std::function<T*()> holen, std::function<T*()> vorhanden)
        : holen_(std::move(holen)), vorhanden_(std::move(vorhanden)) {}

    // The window, made now if it was not yet (null without a window).
    T* holen() const { return holen_ ? holen_() : nullptr; }
    // The window if it has been made, else null.
    T* vorhanden() const { return vorhanden_ ? vorhanden_() : nullptr; }

private:
    std::function<T*()> holen_;
    std::function<T*()> vorhanden_;
};

// A window made when it is first needed and kept afterwards; it is destroyed with this object.
template <typename T> class tbei_bedarf {
public:
    explicit tbei_bedarf(std::function<std::unique_ptr<T>()> erzeugen) : erzeugen_(std::move(erzeugen)) {}
    tbei_bedarf(const tbei_bedarf&) = delete;
    tbei_bedarf& operator=(const tbei_bedarf&) = delete;

    T& operator()() {
        if (!fenster_) fenster_ = erzeugen_();
        return *fenster_;
    }
    T* vorhanden() const { return fenster_.get(); }
    tfensterquelle<T> quelle() {
        return {[this] { return &(*this)(); }, [this] { return vorhanden(); }};
    }

private:
    std::function<std::unique_ptr<T>()> erzeugen_;
    std::unique_ptr<T> fenster_;
};

} // namespace molvena

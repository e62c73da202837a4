#pragma once

#include "Support/Observable.h"

namespace quillory {

/// How a control reaches its value. It shows what `get` yields, so a model may refuse what `set` asks.
template <class T>
struct SettingsBinding {
    SettingsBinding(std::function<T()> get, std::function<void(T)> set)
        : get(std::move(get))
        , set(std::move(set))
    {}
    SettingsBinding(Observable<T>& property)
        : get([&property] { return property(); })
        , set([&property](T value) { property = std::move(value); })
    {}

    std::function<T()> get;
    std::function<void(T)> set;
};

} // namespace quillory

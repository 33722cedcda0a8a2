#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace merovin {

// `pattern` with %1 to %9 replaced by the given words in order, as Qt's translations write their
// places; a place without a word is left as it stands.
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> words);

}  // namespace merovin

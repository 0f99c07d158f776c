#pragma once
// printf-style formatting for the messages the program shows ("Index (Row:%d,Col:%d) ...").

#include <cstdio>
#include <string>
#include <vector>

namespace dw {

template <typename... Args>
std::string Format(const char* fmt, Args... args) {
    const int n = std::snprintf(nullptr, 0, fmt, args...);
    if (n <= 0) return {};
    std::string out(std::size_t(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), fmt, args...);
    out.resize(std::size_t(n));
    return out;
}

// "a, b or c" (last: " or ", " and " ...): a list of words in a message.
inline std::string JoinedWords(const std::vector<std::string>& words, const std::string& last = " or ") {
    std::string s;
    for (std::size_t i = 0; i < words.size(); ++i) s += (i == 0 ? "" : i + 1 == words.size() ? last : ", ") + words[i];
    return s;
}

} // namespace dw

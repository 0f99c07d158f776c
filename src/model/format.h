#pragma once
// printf-style formatting for the messages the program shows ("Index (Row:%d,Col:%d) ...").

#include <cstdio>
#include <string>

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

} // namespace dw

#pragma once
// The program's name, version and the maker's web address: one place for the captions, the
// header of every exported file, the about box and the update check.

namespace dw {

inline constexpr const char* kProductVersion = "1.2.0.0";
inline constexpr const char* kProductTitle = "Kelvora Dotwright 1.2.0.0";
inline constexpr const char* kMakerWebAddress = "http://www.kelvora.com";

} // namespace dw

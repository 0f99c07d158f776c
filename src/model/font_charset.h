#pragma once
// The codes of a font whose charset is not Unicode, turned into Unicode: X11 fonts name their
// charset (CHARSET_REGISTRY and CHARSET_ENCODING: KOI8-R, ISO8859-5, microsoft-cp1251,
// jisx0208.1983-0), and the C library's iconv knows the tables. A charset no table knows keeps
// the font's own codes; the reader says so, naming the charset.

#include <memory>
#include <optional>
#include <string>

namespace dw {

class TCharsetMap {
public:
    ~TCharsetMap();
    TCharsetMap(TCharsetMap&&) noexcept;
    TCharsetMap& operator=(TCharsetMap&&) noexcept;

    // The map for an XLFD charset ("KOI8", "R"); empty when no table knows it. The registry
    // alone may hold both parts ("KOI8-R"), as FreeType's charset id of a PCF font has it.
    static std::optional<TCharsetMap> ForXlfd(const std::string& registry, const std::string& encoding);
    // The map for a name iconv knows ("MACINTOSH", "SHIFT_JIS"): a code is one byte, or two
    // (high byte first) above 255.
    static std::optional<TCharsetMap> ForIconv(const std::string& name);

    // True for ISO10646 and ISO8859-1, whose codes are Unicode already.
    static bool IsUnicode(const std::string& registry, const std::string& encoding);

    // The Unicode code of one of the font's codes; empty when the charset has no character there.
    std::optional<long long> ToUnicode(long long code) const;

    const std::string& Name() const { return FName; }

private:
    TCharsetMap() = default;
    struct Impl;
    std::string FName;
    std::unique_ptr<Impl> d;
};

} // namespace dw

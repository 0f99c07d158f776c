#pragma once
// Codes of an X11 font charset (BDF CHARSET_REGISTRY and CHARSET_ENCODING, a PCF's charmap) in
// Unicode, through the C library's iconv tables: KOI8-R, ISO8859-5, CP1251 and the other
// charsets of one or two bytes a code, and the 94 x 94 sets of JIS X 0208, KS C 5601 and GB 2312
// (codes 0x2121 - 0x7E7E, which iconv reads as EUC). ISO10646 and ISO8859-1 codes are Unicode
// already. A registry alone may be an iconv name ("SHIFT_JIS", "MACINTOSH").

#include <array>
#include <optional>
#include <string>

namespace dw {

class TCharsetToUnicode {
public:
    // Registry and encoding as the font names them ("KOI8", "R"); both empty: Unicode.
    TCharsetToUnicode(const std::string& registry, const std::string& encoding);

    bool IsUnicode() const { return FUnicode; }
    // False when no iconv table matches: the codes are best kept as they are, with a warning.
    bool Known() const { return FUnicode || FIconvName.has_value(); }
    // "KOI8-R", as the messages name it.
    const std::string& Name() const { return FName; }
    // The Unicode code (0..65535) of a code of the charset; none when the charset has no such
    // code or its character lies above 65535.
    std::optional<int> Map(long long code) const;

private:
    bool FUnicode = false;
    std::string FName;
    std::optional<std::string> FIconvName;
    bool FEuc = false; // two-byte codes are rows and columns of a 94 x 94 set
    std::array<int, 256> FSingle{}; // one-byte codes, -1 where there is no character
};

} // namespace dw

#include "model/font_charset.h"

#include <algorithm>
#include <cctype>
#include <iconv.h>

namespace dw {

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// An iconv name for an XLFD charset, and whether its two-byte codes are the 94 x 94 rows and
// columns of the X11 fonts (0x2121 - 0x7E7E), which iconv reads as EUC bytes.
struct TIconvName {
    std::string Name;
    bool Euc = false;
};

std::optional<TIconvName> KnownXlfd(const std::string& registry, const std::string& encoding) {
    const std::string r = Lower(registry), e = Lower(encoding);
    if (r == "iso8859") return TIconvName{"ISO-8859-" + e};
    if (r == "koi8") return TIconvName{"KOI8-" + Upper(e)};
    if ((r == "microsoft" || r == "ibm") && StartsWith(e, "cp")) return TIconvName{Upper(e)};
    if (r == "ascii" || (r == "iso646.1991" && e == "irv")) return TIconvName{"ASCII"};
    if (StartsWith(r, "jisx0201")) return TIconvName{"JIS_X0201"};
    if (StartsWith(r, "jisx0208")) return TIconvName{"EUC-JP", true};
    if (StartsWith(r, "ksc5601")) return TIconvName{"EUC-KR", true};
    if (StartsWith(r, "gb2312")) return TIconvName{"EUC-CN", true};
    if (r == "big5") return TIconvName{"BIG5"};
    if (StartsWith(r, "tis620")) return TIconvName{"TIS-620"};
    return std::nullopt;
}

} // namespace

struct TCharsetMap::Impl {
    iconv_t Cd = iconv_t(-1);
    bool Euc = false;
    ~Impl() {
        if (Cd != iconv_t(-1)) iconv_close(Cd);
    }
};

TCharsetMap::~TCharsetMap() = default;
TCharsetMap::TCharsetMap(TCharsetMap&&) noexcept = default;
TCharsetMap& TCharsetMap::operator=(TCharsetMap&&) noexcept = default;

bool TCharsetMap::IsUnicode(const std::string& registry, const std::string& encoding) {
    const std::string r = Lower(registry);
    return r == "iso10646" || (r == "iso8859" && encoding == "1");
}

std::optional<TCharsetMap> TCharsetMap::ForIconv(const std::string& name) {
    const iconv_t cd = iconv_open("UTF-32BE", name.c_str());
    if (cd == iconv_t(-1)) return std::nullopt;
    TCharsetMap map;
    map.FName = name;
    map.d = std::make_unique<Impl>();
    map.d->Cd = cd;
    return map;
}

std::optional<TCharsetMap> TCharsetMap::ForXlfd(const std::string& registry, const std::string& encoding) {
    const std::string label = encoding.empty() ? registry : registry + "-" + encoding;
    std::optional<TCharsetMap> map;
    bool euc = false;
    if (const auto known = KnownXlfd(registry, encoding)) {
        map = ForIconv(known->Name);
        euc = known->Euc;
    }
    // Otherwise the charset's own name, which iconv often knows as it is ("CP1251", "KOI8-RU").
    if (!map) map = ForIconv(label);
    if (!map && !encoding.empty()) map = ForIconv(registry + encoding);
    // A registry of the charset's maker ("paratype-pt154"): the encoding alone is its name.
    if (!map && encoding.size() > 1) map = ForIconv(encoding);
    if (!map) return std::nullopt;
    map->FName = label;
    map->d->Euc = euc;
    return map;
}

std::optional<long long> TCharsetMap::ToUnicode(long long code) const {
    if (code < 0 || code > 0xFFFF) return std::nullopt;
    char in[2];
    std::size_t inLeft = 0;
    if (code > 0xFF) {
        long long c = code;
        if (d->Euc) {
            const int row = int(code >> 8), col = int(code & 0xFF);
            if (row < 0x21 || row > 0x7E || col < 0x21 || col > 0x7E) return std::nullopt;
            c = code | 0x8080;
        }
        in[0] = char(c >> 8);
        in[1] = char(c & 0xFF);
        inLeft = 2;
    } else {
        in[0] = char(code);
        inLeft = 1;
    }
    unsigned char out[8];
    char* inPtr = in;
    char* outPtr = reinterpret_cast<char*>(out);
    std::size_t outLeft = sizeof out;
    iconv(d->Cd, nullptr, nullptr, nullptr, nullptr); // a fresh state for every code
    if (iconv(d->Cd, &inPtr, &inLeft, &outPtr, &outLeft) == std::size_t(-1) || inLeft != 0) return std::nullopt;
    // One character exactly; a code that stands for a sequence has no single Unicode code.
    if (sizeof out - outLeft != 4) return std::nullopt;
    const long long u = ((long long)out[0] << 24) | ((long long)out[1] << 16) | ((long long)out[2] << 8) | out[3];
    return u;
}

} // namespace dw

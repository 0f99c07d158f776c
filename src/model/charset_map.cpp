#include "model/charset_map.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <iconv.h>
#include <vector>

namespace dw {

namespace {

std::string Upper(std::string s) {
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// One code's bytes converted to UTF-32 big-endian; none when iconv has no character for them.
std::optional<long> Convert(iconv_t cd, const std::string& bytes) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string in = bytes;
    char out[16];
    char* inp = in.data();
    char* outp = out;
    std::size_t inLeft = in.size(), outLeft = sizeof out;
    if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == std::size_t(-1) || inLeft != 0) return std::nullopt;
    if (sizeof out - outLeft != 4) return std::nullopt; // none, or a letter and its combining mark
    const auto* u = reinterpret_cast<const unsigned char*>(out);
    return long(u[0]) << 24 | long(u[1]) << 16 | long(u[2]) << 8 | long(u[3]);
}

struct TIconv {
    iconv_t Cd = iconv_t(-1);
    explicit TIconv(const std::string& from) : Cd(iconv_open("UTF-32BE", from.c_str())) {}
    ~TIconv() {
        if (Cd != iconv_t(-1)) iconv_close(Cd);
    }
    TIconv(const TIconv&) = delete;
    TIconv& operator=(const TIconv&) = delete;
};

} // namespace

TCharsetToUnicode::TCharsetToUnicode(const std::string& registry, const std::string& encoding) {
    const std::string r = Upper(registry), e = Upper(encoding);
    FName = e.empty() ? r : r + "-" + e;
    FSingle.fill(-1);
    if (r.empty() || r == "ISO10646" || (r == "ISO8859" && e == "1")) {
        FUnicode = true;
        return;
    }
    // X11 names the charsets as registry and encoding; iconv knows most under the joined name
    // ("KOI8-R", "ISO8859-5"), vendor ones under the encoding alone ("MICROSOFT-CP1251"), and a
    // few under names of its own.
    struct TAlias { const char* Prefix; const char* Iconv; bool Euc; };
    static const TAlias kAliases[] = {{"JISX0208", "EUC-JP", true}, {"KSC5601", "EUC-KR", true},
                                      {"GB2312", "EUC-CN", true},   {"JISX0201", "JIS_X0201", false},
                                      {"TIS620", "TIS-620", false}, {"BIG5", "BIG5", false}};
    std::vector<std::string> names = {FName, e, r + e};
    for (const TAlias& a : kAliases)
        if (r.rfind(a.Prefix, 0) == 0) {
            names.insert(names.begin(), a.Iconv);
            FEuc = a.Euc;
        }
    for (const std::string& name : names) {
        if (name.empty()) continue;
        TIconv cd(name);
        if (cd.Cd == iconv_t(-1)) continue;
        FIconvName = name;
        for (int b = 0; b < 256; ++b)
            if (auto u = Convert(cd.Cd, std::string(1, char(b))); u && *u <= 0xFFFF) FSingle[std::size_t(b)] = int(*u);
        return;
    }
}

std::optional<int> TCharsetToUnicode::Map(long long code) const {
    if (code < 0) return std::nullopt;
    if (FUnicode || !FIconvName) return code <= 0xFFFF ? std::optional<int>(int(code)) : std::nullopt;
    if (code < 256) return FSingle[std::size_t(code)] < 0 ? std::nullopt : std::optional<int>(FSingle[std::size_t(code)]);
    if (code > 0xFFFF) return std::nullopt;
    // Two-byte charsets give the code as its bytes, high byte first.
    long long bytes = code;
    if (FEuc) {
        const long long row = code >> 8, col = code & 0xFF;
        if (row < 0x21 || row > 0x7E || col < 0x21 || col > 0x7E) return std::nullopt;
        bytes |= 0x8080;
    }
    TIconv cd(*FIconvName);
    if (cd.Cd == iconv_t(-1)) return std::nullopt;
    const auto u = Convert(cd.Cd, std::string{char(bytes >> 8), char(bytes & 0xFF)});
    return u && *u <= 0xFFFF ? std::optional<int>(int(*u)) : std::nullopt;
}

} // namespace dw

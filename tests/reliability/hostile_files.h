#pragma once
// Project files shaped to make a reader spend: claims the bytes cannot back, floods of elements
// or attributes the format does not use, files of NUL bytes. Written in pieces, with the NUL
// stretches left as holes, so that gigabytes cost no disk and little time. The reliability
// tests and the benchmark (bench/hostile_file.cpp) make them; none is kept.

#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <string_view>

namespace dwtest {

enum class THostileShape { Claim, Elements, Attributes, Nul, ProjectThenNul };

inline std::optional<THostileShape> HostileShapeNamed(std::string_view name) {
    if (name == "claim") return THostileShape::Claim;
    if (name == "elements") return THostileShape::Elements;
    if (name == "attributes") return THostileShape::Attributes;
    if (name == "nul") return THostileShape::Nul;
    if (name == "project-nul") return THostileShape::ProjectThenNul;
    return std::nullopt;
}

inline constexpr std::string_view kHostileHead =
    "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<FONT>\r\n     <FONTNAME>Hostile</FONTNAME>\r\n";

// Writes a file of `bytes` bytes (the floods: at most that many) of the shape:
//   Claim: a header claiming 65536 characters of 135 x 135, then a hole.
//   Elements: one character, then <a/> elements inside CHARS.
//   Attributes: one character carrying a=\"\" attributes.
//   Nul: a hole.
//   ProjectThenNul: a small complete project, then a hole.
// Answers false when the file cannot be written.
inline bool WriteHostileFile(const std::string& path, THostileShape shape, long long bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = true;
    long long written = 0;
    auto put = [&](std::string_view s) {
        while (ok && !s.empty()) {
            const ssize_t n = ::write(fd, s.data(), s.size());
            if (n <= 0) ok = false;
            else s.remove_prefix(std::size_t(n)), written += n;
        }
    };
    auto repeat = [&](std::string_view unit, std::string_view tail) {
        std::string piece;
        while (piece.size() < (1 << 20)) piece += unit;
        while (ok && written + (long long)(piece.size() + tail.size()) <= bytes) put(piece);
        while (ok && written + (long long)(unit.size() + tail.size()) <= bytes) put(unit);
        put(tail);
    };
    const std::string_view oneChar = "     <FONTSIZE WIDTH=\"2\" HEIGHT=\"1\" PROPORTIONAL=\"0\" FONTKIND=\"0\"/>\r\n"
                                     "     <RANGE FROM=\"0\" TO=\"0\"/>\r\n     <CHARS>\r\n";
    switch (shape) {
    case THostileShape::Claim:
        put(kHostileHead);
        put("     <FONTSIZE WIDTH=\"135\" HEIGHT=\"135\" PROPORTIONAL=\"0\" FONTKIND=\"0\"/>\r\n"
            "     <RANGE FROM=\"0\" TO=\"65535\"/>\r\n     <CHARS>\r\n");
        break;
    case THostileShape::Elements:
        put(kHostileHead);
        put(oneChar);
        put("          <CHAR CODE=\"0\" PIXELS=\"0,16777215\"/>\r\n");
        repeat("<a/>", "\r\n     </CHARS>\r\n</FONT>\r\n");
        break;
    case THostileShape::Attributes:
        put(kHostileHead);
        put(oneChar);
        put("          <CHAR CODE=\"0\" PIXELS=\"0,16777215\"");
        repeat(" a=\"\"", "/>\r\n     </CHARS>\r\n</FONT>\r\n");
        break;
    case THostileShape::Nul: break;
    case THostileShape::ProjectThenNul:
        put(kHostileHead);
        put(oneChar);
        put("          <CHAR CODE=\"0\" PIXELS=\"0,16777215\"/>\r\n     </CHARS>\r\n</FONT>\r\n");
        break;
    }
    // The rest of a shape that ends in NUL bytes is a hole: it takes no disk.
    const bool hole = shape == THostileShape::Claim || shape == THostileShape::Nul || shape == THostileShape::ProjectThenNul;
    if (ok && hole && written < bytes) ok = ::ftruncate(fd, bytes) == 0;
    return ::close(fd) == 0 && ok;
}

} // namespace dwtest

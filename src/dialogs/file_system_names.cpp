#include "dialogs/file_system_names.h"

#include <filesystem>

namespace {

constexpr char16_t kEscapedByte = 0xDC00;

// The length of the UTF-8 sequence a lead byte starts, 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char b) {
    return b < 0x80 ? 1 : b >= 0xF8 ? 0 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
}

} // namespace

QString FileNameText(std::string_view bytes) {
    QString text;
    for (std::size_t i = 0; i < bytes.size();) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        const std::size_t n = SequenceLength(b);
        if (n > 0 && i + n <= bytes.size()) {
            // Qt refuses overlong forms, surrogates and codes past U+10FFFF with U+FFFD, which
            // then does not encode back to the same bytes.
            const QByteArray piece(bytes.data() + i, qsizetype(n));
            const QString decoded = QString::fromUtf8(piece);
            if (decoded.toUtf8() == piece) {
                text += decoded;
                i += n;
                continue;
            }
        }
        text += QChar(char16_t(kEscapedByte + b));
        ++i;
    }
    return text;
}

std::string FileSystemName(const QString& name) {
    std::string bytes;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        const bool pair = c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate();
        if (!pair && c.unicode() >= kEscapedByte + 0x80 && c.unicode() <= kEscapedByte + 0xFF) {
            bytes += char(c.unicode() - kEscapedByte);
            continue;
        }
        const QByteArray utf8 = name.mid(i, pair ? 2 : 1).toUtf8();
        bytes.append(utf8.constData(), std::size_t(utf8.size()));
        if (pair) ++i;
    }
    return bytes;
}

QStringList ArgumentTexts(int argc, char** argv) {
    QStringList texts;
    for (int i = 0; i < argc; ++i) texts << FileNameText(argv[i]);
    return texts;
}

bool IsRegularFile(const QString& name) {
    std::error_code ec;
    return std::filesystem::is_regular_file(FileSystemName(name), ec);
}

QString LocalFileText(const QUrl& url) {
    // toLocalFile() decodes the percent-encoded bytes as UTF-8; these are the bytes themselves.
    const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    return FileNameText(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

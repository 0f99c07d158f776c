#pragma once
// A whole file read into memory that is mapped in one call, for big projects: a std::string of
// 95 MB costs twice the time (it is zero-filled and faulted in page by page before the read).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace dw {

class TFileBuffer {
public:
    // Reads the file whole; answers the system's reason when it cannot (a missing file, a
    // folder, a device). Pipes are read too, into ordinary memory.
    static std::optional<std::string> Read(const std::string& path, std::shared_ptr<TFileBuffer>& out);
    ~TFileBuffer();
    TFileBuffer(const TFileBuffer&) = delete;
    TFileBuffer& operator=(const TFileBuffer&) = delete;

    std::string_view Bytes() const;

private:
    TFileBuffer() = default;
    char* FData = nullptr; // mapped
    std::size_t FSize = 0;
    std::size_t FMapped = 0;
    std::string FOther; // what came from a pipe or device
};

} // namespace dw

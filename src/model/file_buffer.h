#pragma once
// A whole file in memory for parsing, got the cheapest safe way: a big file is mapped while a
// read lease keeps every other program from changing it (a mapped file cut short by someone else
// would fault), else it is read into memory mapped for it in one call (a std::string of 95 MB
// costs twice the time: it is zero-filled and faulted in page by page before the read).

#include "model/failure.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace dw {

class TFileBuffer {
public:
    // Reads the file whole; the failure ("Cannot read PATH") gives the system's reason when it
    // cannot (a missing file), or why it is refused when it is not a regular file (a folder, a
    // device, a named pipe: see OpenForReading).
    static TResult<std::shared_ptr<TFileBuffer>> Read(const std::string& path);
    ~TFileBuffer();
    TFileBuffer(const TFileBuffer&) = delete;
    TFileBuffer& operator=(const TFileBuffer&) = delete;

    std::string_view Bytes() const;
    // The reader will not look at the bytes before offset again: the memory they take may go
    // back to the system (whole pages of a mapping; bytes in ordinary memory stay).
    void Release(std::size_t offset);
    // Whether the bytes are the file's own pages, held under a lease (for tests).
    bool Leased() const { return FLeaseFd >= 0; }

private:
    TFileBuffer() = default;
    bool MapLeased(int fd);
    bool ReadIntoMapping(int fd, std::size_t size, int& err);
    void Unmap();

    char* FData = nullptr; // mapped
    std::size_t FSize = 0;
    std::size_t FMapped = 0;
    std::size_t FReleased = 0; // bytes of the mapping handed back
    int FLeaseFd = -1;  // open while the lease lasts
    std::string FOther; // a file read in pieces, or one that grew while it was read
};

} // namespace dw

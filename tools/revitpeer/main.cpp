// orvane_revit_peer: the Revit side of the Revit link, for tests.
//
//   orvane_revit_peer <block size> <request file> [timeout ms]
//
// Creates the user's block "/RevitORVN-<uid>" (mode 0600) of the given size,
// writes the request from the file with status 1, waits until Orvane has put
// a reply (status 2) or has cleared the status (0), prints the reply to the
// standard output, writes status 255 (the link has ended) and removes the
// block. Exit codes: 0 a reply came, 3 the status was cleared without a
// reply, 2 time ran out, 1 bad use or a system error.
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <block size> <request file> [timeout ms]\n", argv[0]);
        return 1;
    }
    const long size = std::strtol(argv[1], nullptr, 10);
    const long timeoutMs = argc > 3 ? std::strtol(argv[3], nullptr, 10) : 20000;
    std::ifstream in(argv[2], std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string request = buffer.str();
    if (size < 5 || request.size() > static_cast<size_t>(size) - 5) {
        std::fprintf(stderr, "the request does not fit the block\n");
        return 1;
    }
    char name[64];
    std::snprintf(name, sizeof name, "/RevitORVN-%u", static_cast<unsigned>(::getuid()));
    if (const char* own = std::getenv("ORVANE_REVIT_BLOCK"); own && own[0] == '/' && std::strlen(own) < sizeof name)
        std::snprintf(name, sizeof name, "%s", own);
    ::shm_unlink(name);
    const int fd = ::shm_open(name, O_RDWR | O_CREAT | O_EXCL, 0600);
    if (fd < 0 || ::ftruncate(fd, size) != 0) {
        std::perror("shm");
        return 1;
    }
    auto* block = static_cast<unsigned char*>(::mmap(nullptr, static_cast<size_t>(size), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0));
    if (block == MAP_FAILED) {
        std::perror("mmap");
        ::shm_unlink(name);
        return 1;
    }
    const int32_t length = static_cast<int32_t>(request.size());
    std::memcpy(block + 1, &length, 4);
    std::memcpy(block + 5, request.data(), request.size());
    __atomic_store_n(block, static_cast<unsigned char>(1), __ATOMIC_RELEASE);
    std::printf("READY\n");
    std::fflush(stdout);

    int rc = 2;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        const unsigned char status = __atomic_load_n(block, __ATOMIC_ACQUIRE);
        if (status == 2) {
            int32_t replyLength = 0;
            std::memcpy(&replyLength, block + 1, 4);
            if (replyLength < 0 || replyLength > size - 5) {
                rc = 1;
                break;
            }
            std::fwrite(block + 5, 1, static_cast<size_t>(replyLength), stdout);
            rc = 0;
            break;
        }
        if (status == 0) {
            rc = 3;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    __atomic_store_n(block, static_cast<unsigned char>(255), __ATOMIC_RELEASE);
    ::munmap(block, static_cast<size_t>(size));
    ::close(fd);
    ::shm_unlink(name);
    return rc;
}

/*
 * Accepts a byte string as a bitmap only after checking its headers and the room for its pixels,
 * and otherwise returns null. FromBytes checks the sizes first, since the reader does no bounds
 * checks, then decodes the layout, and finally moves the bytes into the result with the dimensions
 * found.
 */
#include "shell/zevra_bitmap.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

namespace shell {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;  // the old OS/2 header with 16-bit sizes

// Compression kinds of the info header.
constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;

// Little-endian fields of the headers.
class Reader {
  public:
    // Keeps a reference, so the string must outlive the reader.
    explicit Reader(const std::string& bytes) : bytes_(bytes) {}
    // The low byte comes first: 0x34 followed by 0x12 gives 0x1234.
    std::uint32_t U16(std::size_t at) const { return Byte(at) | Byte(at + 1) << 8; }
    std::uint32_t U32(std::size_t at) const { return U16(at) | U16(at + 2) << 16; }
    std::int32_t I32(std::size_t at) const { return static_cast<std::int32_t>(U32(at)); }

  private:
    // The cast to unsigned char keeps bytes from 0x80 up from turning negative and filling the
    // high bits.
    std::uint32_t Byte(std::size_t at) const { return static_cast<unsigned char>(bytes_[at]); }
    const std::string& bytes_;
};

struct Layout {
    std::int64_t width, height;  // height < 0: stored top-down
    std::uint32_t planes, bitsPerPixel, compression;
};

// Offsets count from the start of the file: 14 bytes of file header plus 4 for the size field give
// 18. The old header has 16-bit dimensions, the newer ones signed 32-bit dimensions.
std::optional<Layout> ReadLayout(const Reader& r, std::uint32_t infoSize) {
    if (infoSize == kCoreHeaderSize)
        return Layout{r.U16(18), r.U16(20), r.U16(22), r.U16(24), kRgb};
    switch (infoSize) {
        case 40:
        case 52:
        case 56:
        case 108:
        case 124:
            return Layout{r.I32(18), r.I32(22), r.U16(26), r.U16(28), r.U32(30)};
        default:
            return std::nullopt;
    }
}

bool KnownDepth(std::uint32_t bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Whether the pixel data from the offset fits the bytes.
bool PixelsFit(const Layout& layout, std::size_t offset, std::size_t size) {
    switch (layout.compression) {
        case kRgb:
        case kBitFields:
        case kAlphaBitFields: {
            // Rows are padded to four bytes: a width of 10 at 24 bits is 240 bits, and (240 + 31)
            // / 32 * 4 gives 32 bytes.
            std::int64_t rowBytes = (layout.width * layout.bitsPerPixel + 31) / 32 * 4;
            return static_cast<std::int64_t>(offset) + rowBytes * std::llabs(layout.height) <=
                   static_cast<std::int64_t>(size);
        }
        // The length of run-length data is unknown without decoding it, so only its start is
        // checked.
        case kRle8:
            return layout.bitsPerPixel == 8 && offset < size;
        case kRle4:
            return layout.bitsPerPixel == 4 && offset < size;
        default:  // JPEG or PNG inside a bitmap header: no loader of bitmaps reads them
            return false;
    }
}

}  // namespace

std::unique_ptr<Bitmap> Bitmap::FromBytes(std::string bytes) {
    // The minimum of 26 bytes covers the reads of the old header, whose last field ends at byte
    // 25.
    if (bytes.size() < kFileHeaderSize + kCoreHeaderSize || bytes[0] != 'B' || bytes[1] != 'M')
        return nullptr;
    Reader r(bytes);
    std::uint32_t pixelOffset = r.U32(10);
    std::uint32_t infoSize = r.U32(14);
    if (bytes.size() < kFileHeaderSize + infoSize || pixelOffset < kFileHeaderSize + infoSize)
        return nullptr;
    std::optional<Layout> layout = ReadLayout(r, infoSize);
    if (!layout || layout->planes != 1 || !KnownDepth(layout->bitsPerPixel) || layout->width <= 0 ||
        layout->height == 0 || !PixelsFit(*layout, pixelOffset, bytes.size()))
        return nullptr;
    auto width = static_cast<int>(layout->width);
    auto height = static_cast<int>(std::llabs(layout->height));
    return std::unique_ptr<Bitmap>(new Bitmap(std::move(bytes), width, height));
}

}  // namespace shell

// A Windows bitmap (the BMP format the company logos are stored in) kept as its bytes, with
// its size in pixels read from its headers. Only what a bitmap loader would accept is a
// bitmap: the "BM" signature, a known info header, one plane, 1, 4, 8, 16, 24 or 32 bits per
// pixel, uncompressed or run-length pixels, and pixel data inside the bytes. A PNG or a
// truncated file is no bitmap. The bytes are what the report engine's pictures load.
#pragma once

#include <memory>
#include <string>

namespace shell {

class Bitmap {
  public:
    // Null when the bytes are no bitmap.
    static std::unique_ptr<Bitmap> FromBytes(std::string bytes);

    const std::string& Bytes() const { return bytes_; }
    int Width() const { return width_; }
    int Height() const { return height_; }  // rows, also for a bitmap stored top-down

  private:
    Bitmap(std::string bytes, int width, int height)
        : bytes_(std::move(bytes)), width_(width), height_(height) {}

    std::string bytes_;
    int width_;
    int height_;
};

}  // namespace shell

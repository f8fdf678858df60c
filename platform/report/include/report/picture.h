// Picture: a raster image that reports draw (logos, blobs) and produce (page images). The
// pixels live in the drawing layer; callers see only sizes, bytes and files, so business code
// stays free of the toolkit's headers.
#pragma once

#include <memory>
#include <string>

namespace report {

namespace detail {
struct PictureData;
}

class Picture {
  public:
    Picture();
    ~Picture();
    Picture(const Picture& other);
    Picture& operator=(const Picture& other);
    Picture(Picture&&) noexcept;
    Picture& operator=(Picture&&) noexcept;

    // Any format the toolkit reads (PNG, JPEG, BMP, GIF); a file or blob it cannot read raises
    // EReportError naming what failed.
    static Picture FromFile(const std::string& path);
    static Picture FromBytes(const std::string& bytes);

    bool IsNull() const;
    int Width() const;                // pixels
    int Height() const;               // pixels
    bool IsDark(int x, int y) const;  // a pixel closer to black than to white

    // The rectangle from (x, y), width by height pixels, clipped to the picture.
    Picture Cropped(int x, int y, int width, int height) const;
    Picture Scaled(int width, int height) const;  // stretched to exactly that size
    Picture Monochrome() const;                   // one bit per pixel, black on white

    std::string ToPng() const;
    void SavePng(const std::string& path) const;

  private:
    friend struct detail::PictureData;
    std::shared_ptr<const detail::PictureData> data_;
};

}  // namespace report

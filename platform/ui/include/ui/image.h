// A picture from a file or from bytes, drawn at its size or stretched to the control; an
// animated picture (an animated GIF) plays while the image shows.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/control.h"

namespace ui {

class TImage : public TGraphicControl {
    UI_CLASS(TImage, TGraphicControl)
  public:
    explicit TImage(TComponent* owner);
    ~TImage() override;
    // Raises when the file is not a picture.
    void LoadFromFile(const std::string& path);
    // The picture held in memory (PNG, BMP, JPEG, GIF); raises when the bytes are no picture.
    void LoadFromBytes(const std::vector<std::uint8_t>& bytes);
    // No picture any more.
    void ClearPicture();
    // Frames of the picture: 1 for a still one, 0 for none.
    int FrameCount() const;
    const std::string& PictureFile() const { return pictureFile_; }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);
    // A picture smaller than the control is drawn in its middle.
    bool Center() const { return center_; }
    void SetCenter(bool center);
    void Assign(const TComponent& source) override;

  private:
    struct Animation;
    std::string pictureFile_;
    std::vector<std::uint8_t> pictureBytes_;
    std::unique_ptr<Animation> animation_;
    bool stretch_ = false;
    bool center_ = false;
};

}  // namespace ui

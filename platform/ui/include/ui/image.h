// A picture from a file, drawn at its size or stretched to the control.
#pragma once

#include "ui/control.h"

namespace ui {

class TImage : public TGraphicControl {
    UI_CLASS(TImage, TGraphicControl)
  public:
    explicit TImage(TComponent* owner);
    // Raises when the file is not a picture.
    void LoadFromFile(const std::string& path);
    const std::string& PictureFile() const { return pictureFile_; }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);
    void Assign(const TComponent& source) override;

  private:
    std::string pictureFile_;
    bool stretch_ = false;
};

}  // namespace ui

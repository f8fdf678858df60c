// The loading overlay's moving picture, an animated GIF drawn by assets/make_loading_gif.py.
#pragma once

#include <cstdint>
#include <vector>

namespace framework {

const std::vector<std::uint8_t>& LoadingPicture();

}  // namespace framework

// The status pictures of the participant panels (drawn by assets/make_status_pictures.py), as
// PNG bytes by name (ImageCotacaoAzul, ImageEncerradoAmarelo, ...); none for another name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace purchasing {

const std::vector<std::uint8_t>* StatusPicture(const std::string& name);

}  // namespace purchasing

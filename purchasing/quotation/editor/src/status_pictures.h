// The pictures of the participant panels (drawn by assets/make_status_pictures.py), as PNG
// bytes by name: the status (ImageCotacaoAzul, ImageEncerradoAmarelo, ...) and the send
// button's (ImageFax, ImageMail, ImageWeb); none for another name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace purchasing {

const std::vector<std::uint8_t>* StatusPicture(const std::string& name);

}  // namespace purchasing

// The pictures of the standard buttons and message icons: the tool bars' Novo, Altera, Exclui,
// Filtro, Localiza, Imprime, Sair, OK, Cancela, Grava, the preview's page buttons and the error
// window's icon. They come from the public-domain Tango icon theme that scripts/setup installs
// (/usr/share/icons/Tango); the OK tick, which the theme lacks, is drawn here. A missing theme
// file gives no picture, never an error: the button keeps its caption.
#pragma once

#include <cstdint>
#include <vector>

namespace ui {

enum class TStandardGlyph {
    sgNone,
    sgNovo,
    sgAltera,
    sgExclui,
    sgFiltro,
    sgLocaliza,
    sgImprime,
    sgVisualiza,
    sgDetalhe,
    sgSair,
    sgOK,
    sgCancela,
    sgGrava,
    sgPrimeira,
    sgAnterior,
    sgProxima,
    sgUltima,
    sgErro,  // the error window's icon, 32 pixels
};

// The glyph as PNG bytes (16 pixels, sgErro 32); empty for sgNone or a missing theme file.
std::vector<std::uint8_t> StandardGlyphPicture(TStandardGlyph glyph);

}  // namespace ui

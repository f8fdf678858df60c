// One row of a purchasing window's translation table: a component's caption or hint in
// Portuguese, Spanish and English.
#pragma once

#include "lang/translation_table.h"

namespace purchasing {

struct Traducao {
    const char* componente;
    lang::TranslatedProperty propriedade;
    lang::Texts textos;
};

}  // namespace purchasing

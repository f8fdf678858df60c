// A window made for one use and freed when its holder goes: the framework's, under the name
// purchasing's windows use.
#pragma once

#include "framework/janela_de_uso.h"

namespace purchasing {

using framework::CriaJanelaDeUso;
using framework::JanelaDeUso;

}  // namespace purchasing

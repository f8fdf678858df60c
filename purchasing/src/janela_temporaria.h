// A window made for one call and freed when the call ends, however it ends.
#pragma once

#include <memory>

#include "ui/component.h"
#include "ui/form.h"

namespace purchasing {

struct LiberaJanela {
    void operator()(ui::TComponent* janela) const { janela->Free(); }
};

template <class Window>
using JanelaTemporaria = std::unique_ptr<Window, LiberaJanela>;

template <class Window>
JanelaTemporaria<Window> CriaJanelaTemporaria(ui::TComponent* owner) {
    return JanelaTemporaria<Window>(ui::CreateForm<Window>(owner));
}

}  // namespace purchasing

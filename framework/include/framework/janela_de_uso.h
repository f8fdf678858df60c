// A window made for one use and freed when its holder goes, also when the use raises.
#pragma once

#include <memory>
#include <utility>

#include "ui/form.h"

namespace framework {

template <class Form>
using JanelaDeUso = std::unique_ptr<Form, void (*)(Form*)>;

// The arguments after the owner go to the window's constructor (what its opener hands it).
template <class Form, class... Args>
JanelaDeUso<Form> CriaJanelaDeUso(ui::TComponent* owner, Args&&... args) {
    return JanelaDeUso<Form>(ui::CreateForm<Form>(owner, std::forward<Args>(args)...),
                             [](Form* form) { form->Free(); });
}

}  // namespace framework

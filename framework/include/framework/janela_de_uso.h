// A window made for one use and freed when its holder goes, also when the use raises.
#pragma once

#include <memory>

#include "ui/form.h"

namespace framework {

template <class Form>
using JanelaDeUso = std::unique_ptr<Form, void (*)(Form*)>;

template <class Form>
JanelaDeUso<Form> CriaJanelaDeUso(ui::TComponent* owner) {
    return JanelaDeUso<Form>(ui::CreateForm<Form>(owner), [](Form* form) { form->Free(); });
}

}  // namespace framework

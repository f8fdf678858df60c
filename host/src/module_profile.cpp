/*
 * Lists the modules the host knows, with how each is connected and which windows it exports, and
 * finds the folder of their libraries.
 */
#include "host/module_profile.h"

#include <unistd.h>

#include <array>

namespace host {

// The list is built once and never changed, so pointers from findModule stay valid and ModuleHost
// can tell profiles apart by address.
const std::vector<ModuleProfile>& installedModules() {
    static const std::vector<ModuleProfile> modules = {
        {"Quintoral_2",
         "libQuintoral_2.so",
         ConnectionKind::SessionHandle,
         false,
         {{"Ex_F_CotacaoCompra", "Compra de Suprimentos"},
          {"ex_F_Parametros_Materiais", "Parâmetros do Módulo Suprimentos"}}},
        {"Quintoral_3",
         "libQuintoral_3.so",
         ConnectionKind::ParameterText,
         true,
         {{"Ex_F_OrdemCompraDireta", "Compra Direta"}}},
        {"Quintoral",
         "libQuintoral.so",
         ConnectionKind::SessionHandle,
         false,
         {{"ex_consulta_ordem_compra_situacao", "Consulta Ordem de Compra"}}},
    };
    return modules;
}

const ModuleProfile* findModule(std::string_view name) {
    for (const ModuleProfile& m : installedModules()) {
        if (m.name == name)
            return &m;
    }
    return nullptr;
}

std::filesystem::path moduleFolder() {
    std::array<char, 4096> buffer{};
    // readlink adds no terminator, so the path is cut to n characters. For /opt/erp/erp-host the
    // result is /opt/erp/modules; if the link cannot be read, the current folder stands in.
    ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    std::filesystem::path exe = n > 0 ? std::filesystem::path(std::string(buffer.data(), n))
                                      : std::filesystem::current_path() / "erp-host";
    return exe.parent_path() / "modules";
}

}  // namespace host

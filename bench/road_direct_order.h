// A buyer making direct orders on the module's own session, as the list window makes them: the
// order list (TF_OrdemCompraDireta) offscreen on the buyer's login, a new row of its MainTable
// (the list's defaults and number), the supplier, forecast and total typed, posted through the
// list's checks and written with its items in one transaction (shell::EmTransacao, as the
// editor saves), then closed by the editor's approval rule and block (PossuiAlcada and
// AprovaOrdem: approved and sent at once). The items are written by the bench's own INSERT,
// their amounts by the item editor's rule (CalculaValoresItem), since the item editor is a
// modal window.
#pragma once

#include <string>

namespace directorders {
class TF_OrdemCompraDireta;
}

// Every order this buyer writes carries this observation, which the checks look for.
inline constexpr const char* kRoadOrderNote = "Compra direta da estrada";
// Items per order (material 111, sugar, in KG: no special approval rule).
inline constexpr int kRoadOrderItems = 2;

class DirectOrderBuyer {
  public:
    // where: a file's path or a server's URI; the buyer logs in as `user` on company 1 with
    // `password`, the role's password read from the module's settings file as the host's
    // modules read it.
    DirectOrderBuyer(const std::string& where, const std::string& user,
                     const std::string& password);
    ~DirectOrderBuyer();
    DirectOrderBuyer(const DirectOrderBuyer&) = delete;
    DirectOrderBuyer& operator=(const DirectOrderBuyer&) = delete;

    // Makes and saves one order, the n-th of this buyer; its year and number ("2026/123").
    std::string Make(int n);
    // Closes the order just made: approved and sent. Raises when the buyer may not approve it.
    void Send();
    // Installs the module's context for the calls that follow.
    void Enter();

  private:
    directorders::TF_OrdemCompraDireta* list_ = nullptr;
    std::string user_;
};

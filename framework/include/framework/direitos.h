// The user's rights on the current company, as the browse windows and record editors read
// them at each showing or opening. True means forbidden; a NULL from the package counts as
// allowed, and only the value 1 forbids.
#pragma once

namespace framework {

struct Direitos {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

// Asks ZEVRA.PKG_ZEVRA on the module's connection; a failing query raises.
Direitos LeDireitos();

// The rights a browse window or a record editor keeps, read again at each showing or opening.
class DireitosDaJanela : public Direitos {
  protected:
    void LeDireitosDoUsuario() { static_cast<Direitos&>(*this) = LeDireitos(); }
};

}  // namespace framework
